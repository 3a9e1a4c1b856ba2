// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took, from just before the program was started to
// its window titled TITLE being mapped on the X display. Prints "<milliseconds> <pid>" and
// leaves the program running for the caller to go on with.
//
//   launch_timer TITLE PROGRAM [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string windowName(Display* display, Window window) {
    XTextProperty property;
    std::string name;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    if (XGetTextProperty(display, window, &property, netWmName) && property.value != nullptr) {
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return name;
}

// A window manager maps its frame on the root window with the program's window inside, so
// the title may sit one or two levels down.
bool holdsTitle(Display* display, Window window, const std::string& title, int depth = 0) {
    if (windowName(display, window) == title) {
        return true;
    }
    if (depth == 2) {
        return false;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            found = holdsTitle(display, children[i], title, depth + 1);
        }
        XFree(children);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    for (bool mapped = false; !mapped;) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
        }
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && holdsTitle(display, event.xmap.window, title);
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before showing its window\n");
            return 1;
        }
    }
    const auto shown = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(shown - started).count();
    std::printf("%.1f %d\n", ms, static_cast<int>(child));
    XCloseDisplay(display);
    return 0;
}
