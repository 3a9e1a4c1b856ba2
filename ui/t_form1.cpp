#include "ui/t_form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <limits>

#include "game/game_controller.h"
#include "game/game_texts.h"
#include "ui/banner_pictures.h"
#include "ui/handler_guard.h"
#include "ui/window_fonts.h"
#include "ui/window_resources.h"

namespace vesprill {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Lime on opaque green, centred at the top, one line at a fixed size.
QLabel* greenLabel(QWidget* parent, const char* name, const QFont& font, const QRect& geometry,
                   const QString& initial) {
    auto* label = new QLabel(initial, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kGreen);
    palette.setColor(QPalette::WindowText, kLime);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(windowFont());
    return box;
}

QTimer* secondTimer(QObject* parent, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // A coarse timer may fire up to 5% late, which over a 60-second game is seconds.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1000);
    return timer;
}

// QTimer::start on a running timer starts its period over; the game expects no change.
void startIfStopped(QTimer* timer) {
    if (!timer->isActive()) {
        timer->start();
    }
}

// The game speaks in Windows virtual-key codes, of which it only ever looks at Enter.
int virtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnterKey;
        default:
            return 0;
    }
}

const QString kMusicCaption = QStringLiteral("ＢＧＭを鳴らす");
const QString kMusicOffCaption = QStringLiteral("ＢＧＭを鳴らす（次回開始時有効）");

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    initWindowResources();
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("VESPRILL Ver1.0"));
    setWindowIcon(QIcon(kIconResourcePath));
    setFont(windowFont());
    move(285, 167);

    buildMenu();
    buildControls();
    buildTimers();
    resize(kClientWidth, MainMenu1->sizeHint().height() + kClientHeight);
}

void TForm1::buildMenu() {
    // A desktop's global menu would take the menu out of the window and shift every control
    // up by its height; the menu belongs in the window. The attribute must be set before the
    // bar exists.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->setObjectName("MainMenu1");
    setMenuBar(MainMenu1);

    auto menu = [this](const char* name, const QString& caption) {
        auto* submenu = new QMenu(caption, MainMenu1);
        submenu->setObjectName(QString::fromLatin1(name));
        submenu->menuAction()->setObjectName(QString::fromLatin1(name));
        MainMenu1->addMenu(submenu);
        return submenu;
    };
    auto item = [this](QMenu* submenu, const char* name, const QString& caption,
                       void (TForm1::*handler)()) {
        auto* action = new QAction(caption, submenu);
        action->setObjectName(QString::fromLatin1(name));
        submenu->addAction(action);
        route(action, handler);
        return action;
    };

    N1 = menu("N1", QStringLiteral("開始"));
    N2 = item(N1, "N2", QStringLiteral("標準単語"), &TForm1::N2Click);
    N3 = item(N1, "N3", QStringLiteral("会話文"), &TForm1::N3Click);
    N4 = item(N1, "N4", QStringLiteral("ＬＯＶＥ文"), &TForm1::N4Click);

    N5 = menu("N5", QStringLiteral("設定"));
    // A checkable action has flipped its tick by the time triggered() arrives, so the
    // handlers see the new state.
    N6 = item(N5, "N6", QStringLiteral("音声を鳴らす"), &TForm1::N6Click);
    N9 = item(N5, "N9", kMusicCaption, &TForm1::N9Click);
    for (QAction* sound : {N6, N9}) {
        sound->setCheckable(true);
        sound->setChecked(true);
    }

    Exit1 = menu("Exit1", QStringLiteral("終了"));
    N7 = item(Exit1, "N7", QStringLiteral("タイピングの終了"), &TForm1::N7Click);
    N7->setEnabled(false);
    N8 = item(Exit1, "N8", QStringLiteral("このソフトの終了"), &TForm1::N8Click);
}

void TForm1::buildControls() {
    // Absolute geometry and no layout: resizing the window moves and stretches nothing.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    Image = new QLabel(client);
    Image->setObjectName("Image");
    Image->setGeometry(0, 0, 400, 150);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::array<QRect, kCategoryCount> holderGeometry = {
        QRect(0, 152, 25, 33), QRect(32, 160, 49, 33), QRect(88, 168, 33, 41)};
    for (int category = 0; category < kCategoryCount; ++category) {
        auto* holder = new QLabel(client);
        holder->setObjectName(QStringLiteral("Image%1").arg(category + 1));
        holder->setGeometry(holderGeometry[category]);
        holder->setPixmap(QPixmap::fromImage(loadBanner(category)));
        holder->hide();
        bannerHolders_[category] = holder;
    }

    GroupBox1 = frame(client, "GroupBox1", QStringLiteral("入力単語数"), QRect(136, 152, 73, 81));
    clear = greenLabel(GroupBox1, "clear", counterFont(), QRect(8, 16, 54, 55), "0");
    GroupBox2 = frame(client, "GroupBox2", QStringLiteral("残り時間"), QRect(208, 152, 73, 81));
    nokori = greenLabel(GroupBox2, "nokori", counterFont(), QRect(8, 16, 54, 55), "60");

    mondai_zone =
        greenLabel(client, "mondai_zone", phraseFont(), QRect(0, 240, 400, 25), text(kPromptText));

    kotae_zone = new QLineEdit(client);
    kotae_zone->setObjectName("kotae_zone");
    kotae_zone->setGeometry(0, 272, 400, 33);
    kotae_zone->setFont(phraseFont());
    // QLineEdit stops at 32767 characters by default; the answer box has no limit.
    kotae_zone->setMaxLength(std::numeric_limits<int>::max());
    kotae_zone->installEventFilter(this);
    kotae_zone->setFocus();
    setTabOrder(kotae_zone, GroupBox1);
    setTabOrder(GroupBox1, GroupBox2);
}

void TForm1::buildTimers() {
    count = secondTimer(this, "count");
    connect(count, &QTimer::timeout, this, [this] { runHandler([this] { countTimer(); }); });
    game = secondTimer(this, "game");
    connect(game, &QTimer::timeout, this, [this] { runHandler([this] { gameTimer(); }); });
}

void TForm1::route(QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this,
            [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void TForm1::setPhraseLine(const std::string& line) {
    mondai_zone->setText(text(line));
}
void TForm1::setTimeLeft(const std::string& value) {
    nokori->setText(text(value));
}
void TForm1::setScore(const std::string& value) {
    clear->setText(text(value));
}
std::string TForm1::answerText() const {
    return kotae_zone->text().toStdString();
}
void TForm1::clearAnswer() {
    // setText, unlike clear(), also drops the box's undo history, which would otherwise grow
    // with every answer for as long as the program runs.
    kotae_zone->setText(QString());
}

void TForm1::showBanner(int category) {
    // A copy: the holder keeps its own picture.
    Image->setPixmap(bannerHolders_.at(static_cast<std::size_t>(category))->pixmap());
}

void TForm1::setEndTypingEnabled(bool enabled) {
    N7->setEnabled(enabled);
}
void TForm1::startCountTimer() {
    startIfStopped(count);
}
void TForm1::stopCountTimer() {
    count->stop();
}
void TForm1::startClock() {
    startIfStopped(game);
}
void TForm1::stopClock() {
    game->stop();
}

bool TForm1::voiceOn() const {
    return N6->isChecked();
}
bool TForm1::musicOn() const {
    return N9->isChecked();
}

void TForm1::closeEvent(QCloseEvent* event) {
    runHandler([this] { FormCloseQuery(); });
    // The close goes ahead even when the close-request handler failed: a window that cannot be
    // closed while its position cannot be saved would trap the player.
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The release, not the press: an input method that takes the Enter committing its
    // conversion still lets the release through, so one Enter both commits and answers.
    if (watched == kotae_zone && event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat()) {
            const int virtualKey = virtualKeyOf(key);
            runHandler([this, virtualKey] { kotae_zoneKeyUp(virtualKey); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::N2Click() {
    if (controller_ != nullptr) {
        controller_->startGame(StandardWords);
    }
}

void TForm1::countTimer() {
    if (controller_ != nullptr) {
        controller_->countTick();
    }
}

void TForm1::gameTimer() {
    if (controller_ != nullptr) {
        controller_->gameTick();
    }
}

void TForm1::kotae_zoneKeyUp(int virtualKey) {
    if (controller_ != nullptr) {
        controller_->submitAnswer(virtualKey);
    }
}

void TForm1::N3Click() {
    if (controller_ != nullptr) {
        controller_->startGame(Conversation);
    }
}

void TForm1::N4Click() {
    if (controller_ != nullptr) {
        controller_->startGame(LoveLines);
    }
}

void TForm1::N7Click() {
    if (controller_ != nullptr) {
        controller_->endTyping();
    }
}

void TForm1::N8Click() {
    close();
}

void TForm1::N9Click() {
    if (controller_ != nullptr) {
        controller_->musicSwitched();
    }
    N9->setText(N9->isChecked() ? kMusicCaption : kMusicOffCaption);
}

void TForm1::FormCloseQuery() {
    if (closeQuery_) {
        closeQuery_();
    }
}

void TForm1::N6Click() {
    if (controller_ != nullptr) {
        controller_->voiceSwitched();
    }
}

}  // namespace vesprill
