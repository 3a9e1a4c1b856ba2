// The yardstick for start-up time and memory: a bare Qt Widgets window with a menu bar, a
// label and a line edit, and nothing else, started as the game is.
//
// Built with VESPRILL_BENCH_SOUND_LIBRARIES, it also links the game's sound libraries and,
// on a thread of its own while the window is built, does the least the game's sound must do
// before its window may appear: open the audio device and make a synthesizer. What that
// costs is the floor under the game's own start-up.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <thread>
#endif

int main(int argc, char** argv) {
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::thread sound([&settings, &synth] {
        // As the game does: a window manager's close and a plain kill end it as they would.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 512, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
        }
        settings = new_fluid_settings();
        // The fewest voices the game's synthesizer is ever made with.
        fluid_settings_setint(settings, "synth.polyphony", 16);
        synth = new_fluid_synth(settings);
    });
    const auto title = QStringLiteral("bare Qt window with sound");
#else
    const auto title = QStringLiteral("bare Qt window");
#endif
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(title);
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
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
    sound.join();
#endif
    window.show();
    const int status = QApplication::exec();
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
    return status;
}
