/*
 * Runs a private X server for one test and plays the user in front of it. The constructor starts
 * the server, learns its display number, points the environment at it and only then connects.
 * Keys, pointer and button go in as XTest events over that one connection, and screenshots and
 * window sizes are read back over it.
 */
#include "desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

// Last, because their macros break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

std::filesystem::path make_test_directory() {
    // There is a current test only while one runs, so a Desktop has to be made inside a test or
    // its fixture.
    const testing::TestInfo &test = *testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::path(DRELO_TEST_OUTPUT) / test.test_suite_name() / test.name();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// The server picks a free display and prints its number. Without key repeat (-r), a key that a
// busy machine is slow to release is still typed once.
std::vector<std::string> server_command() {
    const std::string screen =
        std::to_string(Desktop::WIDTH) + "x" + std::to_string(Desktop::HEIGHT) + "x24";
    // The 1 after -displayfd is standard output, where wait_for_display looks for the number. With
    // -noreset the server keeps its state when its last client leaves.
    return {"Xvfb", "-displayfd", "1",   "-screen",  "0",
            screen, "-nolisten",  "tcp", "-noreset", "-r"};
}

// The number is complete once its newline has come: "12\n" becomes ":12". A server that exits ends
// the wait early, and its errors go into the exception.
std::string wait_for_display(Process &server) {
    const bool settled =
        eventually([&] { return server.output().ends_with('\n') || server.exit_status(); });
    if (!settled || server.exit_status()) throw std::runtime_error("no Xvfb: " + server.errors());
    const std::string line = server.output();
    return std::string(":").append(line, 0, line.size() - 1);
}

// Applies all the states to one key before it goes on to the next, so {true, false} types the keys
// in turn, while {true} leaves them all down. A name picks a key and not a character: "A" presses
// the same key as "a", without Shift.
void send_keys(Display *display, const std::string &keys, std::initializer_list<bool> states) {
    std::istringstream names(keys);
    for (std::string name; names >> name;) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
        // The last argument is a delay in milliseconds, and CurrentTime is 0, so nothing waits.
        for (const bool down : states) XTestFakeKeyEvent(display, code, down, CurrentTime);
    }
    // Returns once the server has handled the events, though a program may not have read them yet.
    XSync(display, False);
}

}  // namespace

struct Desktop::Connection {
    Display *display;
};

Desktop::Desktop()
    : directory(make_test_directory()), server(server_command(), directory / "xvfb") {
    // Relative names, because ALSA cuts a path at its first space.
    std::filesystem::current_path(directory);
    // The null slave throws the sound away after the file plugin has written it down.
    std::ofstream("alsa.conf") << "pcm.!default { type file; slave.pcm { type null }; file "
                               << sound_file.filename() << "; format raw }\n";
    setenv("ALSA_CONFIG_PATH", "./alsa.conf", 1);
    setenv("HOME", directory.c_str(), 1);
    // Has to come before XOpenDisplay(nullptr), which takes the display from this variable.
    setenv("DISPLAY", wait_for_display(server).c_str(), 1);

    x11 = std::make_unique<Connection>(Connection{XOpenDisplay(nullptr)});
    if (!x11->display) throw std::runtime_error("cannot connect to Xvfb: " + server.errors());
    // Keys go to the window under the pointer.
    move_pointer(160, 100);
}

Desktop::~Desktop() {
    // The server is a member and so outlives this body, which lets the connection close while it
    // still runs.
    XCloseDisplay(x11->display);
}

void Desktop::hold(const std::string &keys) {
    send_keys(x11->display, keys, {true});
}

void Desktop::release(const std::string &keys) {
    send_keys(x11->display, keys, {false});
}

void Desktop::type(const std::string &keys) {
    send_keys(x11->display, keys, {true, false});
}

void Desktop::move_pointer(int x, int y) {
    XTestFakeMotionEvent(x11->display, 0, x, y, CurrentTime);
    XSync(x11->display, False);
}

void Desktop::jiggle_pointer() {
    // The two steps cancel out, but programs still see the pointer move.
    for (const int dx : {1, -1}) XTestFakeRelativeMotionEvent(x11->display, dx, 0, CurrentTime);
    XSync(x11->display, False);
}

void Desktop::set_button(bool down) {
    XTestFakeButtonEvent(x11->display, Button1, down, CurrentTime);
    XSync(x11->display, False);
}

Screenshot Desktop::screenshot() {
    XImage *image = XGetImage(x11->display, DefaultRootWindow(x11->display), 0, 0, WIDTH, HEIGHT,
                              AllPlanes, ZPixmap);
    Screenshot shot = {WIDTH, HEIGHT, {}};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // At a depth of 24, red is in bits 16 to 23. The casts drop what is above each byte:
            // 0xFCF800 gives 252, 248, 0.
            const unsigned long rgb = XGetPixel(image, x, y);
            shot.pixels.push_back({static_cast<std::uint8_t>(rgb >> 16),
                                   static_cast<std::uint8_t>(rgb >> 8),
                                   static_cast<std::uint8_t>(rgb)});
        }
    }
    XDestroyImage(image);
    return shot;
}

bool Desktop::has_window_of_size(int width, int height) {
    Window root = 0;
    Window parent = 0;
    Window *windows = nullptr;
    unsigned count = 0;
    // Lists only the root's direct children, so a window nested in another is not found.
    XQueryTree(x11->display, DefaultRootWindow(x11->display), &root, &parent, &windows, &count);
    bool found = false;
    for (const Window window : std::span(windows, count)) {
        XWindowAttributes seen;
        XGetWindowAttributes(x11->display, window, &seen);
        // A window that exists but is not mapped does not count.
        found |= seen.map_state == IsViewable && seen.width == width && seen.height == height;
    }
    XFree(windows);
    return found;
}
