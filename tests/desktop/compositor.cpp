#include "compositor.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace {

// XWayland has a pointer of its own, which starts in the middle of the screen.
void park_xwayland_pointer() {
    Display *display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("cannot connect to XWayland");
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
    XCloseDisplay(display);
}

}  // namespace

Compositor::RuntimeDirectory::RuntimeDirectory() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

Compositor::RuntimeDirectory::~RuntimeDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Compositor::Compositor(Desktop &desktop) {
    // The panel would stay in front of the game.
    const std::string config = desktop.directory / "weston.ini";
    std::ofstream(config) << "[shell]\npanel-position=none\nstartup-animation=none\n";
    setenv("XDG_RUNTIME_DIR", runtime_directory.path.c_str(), 1);

    // Left with only DISPLAY, Weston picks its X11 backend, whose name differs between releases.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("WAYLAND_SOCKET");
    weston.emplace(std::vector<std::string>{"weston", "--use-pixman", "--xwayland",
                                            "--width=" + std::to_string(Desktop::WIDTH),
                                            "--height=" + std::to_string(Desktop::HEIGHT),
                                            "--config=" + config},
                   desktop.directory / "weston");

    const std::regex announcement("listening on display (:[0-9]+)\n");
    std::string log;
    std::smatch display;
    const bool settled = eventually([&] {
        log = weston->errors();
        return std::regex_search(log, display, announcement) || weston->exit_status();
    });
    if (!settled || weston->exit_status()) throw std::runtime_error("no Weston: " + log);
    setenv("DISPLAY", display.str(1).c_str(), 1);

    // A pointer over a dialog would move its focus, so both go to a corner that no window reaches.
    desktop.move_pointer(0, 0);
    park_xwayland_pointer();
}
