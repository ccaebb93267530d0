// Starts a program on the current X display and prints how long it took, from exec, until the
// screen first shows a painted frame: more than two colours on it, so that an empty window in
// its background colour on the black root does not count. Watches the X Damage extension for
// changes instead of polling, then leaves the program running and prints its pid.
//     first_paint TIMEOUT_SECONDS PROGRAM [ARGS...]   → "first_paint_ms N pid P"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace {

bool Painted(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < height && colours.size() <= 2; y += 4)
        for (int x = 0; x < width && colours.size() <= 2; x += 4)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return colours.size() > 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint TIMEOUT_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: the X server has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    // What the previous program left on screen would count as this one's first frame.
    for (int i = 0; i < 200 && Painted(display, root, attributes.width, attributes.height); ++i)
        usleep(10000);
    const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("first_paint: exec");
        _exit(127);
    }
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (elapsed() < timeout) {
        if (!XPending(display) && poll(&connection, 1, 50) <= 0)
            continue;
        bool changed = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            changed |= event.type == damageEvent + XDamageNotify;
        }
        if (!changed)
            continue;
        XDamageSubtract(display, damage, None, None);
        if (Painted(display, root, attributes.width, attributes.height)) {
            std::printf("first_paint_ms %.1f pid %d\n", elapsed() * 1000.0, child);
            return 0;
        }
    }
    std::printf("first_paint_ms timeout pid %d\n", child);
    return 1;
}
