// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up time and memory: a bare Qt Widgets window with a menu bar, a
// label and a line edit, and nothing else, started as the game is.
//
// Built with VESPRILL_BENCH_SOUND_LIBRARIES, it also links the game's sound libraries and,
// on a thread of its own while the window is built, does the least the game's sound must do
// before its window may appear: open the audio device and make a synthesizer. What that
// costs is the floor under the game's own start-up.
//
// Built with VESPRILL_BENCH_SOUND_LIBRARIES_ON_THREAD as well, it does not link them: the
// thread loads them with dlopen and then does the same. It shows what loading the libraries
// beside Qt's start, rather than before main, would take off that floor.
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

#ifdef VESPRILL_BENCH_SOUND_LIBRARIES_ON_THREAD
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>
#endif
#endif

#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
namespace {

#ifdef VESPRILL_BENCH_SOUND_LIBRARIES_ON_THREAD
void* load(const char* soname) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(1);
    }
    return library;
}

// The library's own function, looked up by name; its declaration gives the type.
template <auto& Function>
auto find(void* library, const char* name) {
    void* address = dlsym(library, name);
    if (address == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(1);
    }
    return reinterpret_cast<std::remove_reference_t<decltype(Function)>*>(address);
}
#define VESPRILL_SOUND(library, function) find<function>(library, #function)
#else
#define VESPRILL_SOUND(library, function) function
#endif

struct Sound {
    void* mixer = nullptr;
    void* fluid = nullptr;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

void openSound(Sound& sound) {
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES_ON_THREAD
    sound.mixer = load("libSDL2_mixer-2.0.so.0");
    sound.fluid = load("libfluidsynth.so.3");
#endif
    // As the game does: a window manager's close and a plain kill end it as they would.
    VESPRILL_SOUND(sound.mixer, SDL_SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (VESPRILL_SOUND(sound.mixer, SDL_InitSubSystem)(SDL_INIT_AUDIO) == 0) {
        VESPRILL_SOUND(sound.mixer, Mix_OpenAudioDevice)
        (44100, AUDIO_S16SYS, 2, 512, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    }
    sound.settings = VESPRILL_SOUND(sound.fluid, new_fluid_settings)();
    // The fewest voices the game's synthesizer is ever made with.
    VESPRILL_SOUND(sound.fluid, fluid_settings_setint)(sound.settings, "synth.polyphony", 16);
    sound.synth = VESPRILL_SOUND(sound.fluid, new_fluid_synth)(sound.settings);
}

void closeSound(const Sound& sound) {
    VESPRILL_SOUND(sound.fluid, delete_fluid_synth)(sound.synth);
    VESPRILL_SOUND(sound.fluid, delete_fluid_settings)(sound.settings);
    VESPRILL_SOUND(sound.mixer, Mix_CloseAudio)();
    VESPRILL_SOUND(sound.mixer, SDL_QuitSubSystem)(SDL_INIT_AUDIO);
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
    Sound sound;
    std::thread opener([&sound] { openSound(sound); });
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES_ON_THREAD
    const auto title = QStringLiteral("bare Qt window loading sound");
#else
    const auto title = QStringLiteral("bare Qt window with sound");
#endif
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
    opener.join();
#endif
    window.show();
    const int status = QApplication::exec();
#ifdef VESPRILL_BENCH_SOUND_LIBRARIES
    closeSound(sound);
#endif
    return status;
}
