// The yardstick for start-up time and memory: a bare Qt Widgets window with a menu bar, a
// label and a line edit, and nothing else, started as the game is.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    menu->addAction(QStringLiteral("Quit"), &window, &QWidget::close);
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel(QStringLiteral("A label"), client));
    auto* edit = new QLineEdit(client);
    layout->addWidget(edit);
    window.setCentralWidget(client);
    edit->setFocus();
    window.resize(400, 330);
    window.show();
    return QApplication::exec();
}
