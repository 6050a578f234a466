#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "process.h"
#include "screenshot.h"

// A private Xvfb with no window manager, a sound card that is a file, and an empty home directory.
// It sets the environment and the working directory, for this process and its children.
class Desktop {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    Desktop();
    ~Desktop();

    // The running test's own directory, emptied when the test starts and kept after it.
    const std::filesystem::path directory;

    // All that has been played, as unsigned 16-bit samples.
    const std::filesystem::path sound_file = directory / "sound.raw";

    // Keys go by their X names, separated by spaces: "Tab Return a".
    void hold(const std::string &keys);
    void release(const std::string &keys);
    void type(const std::string &keys);

    void move_pointer(int x, int y);
    void jiggle_pointer();  // a pixel away and back
    void set_button(bool down);

    // The whole screen. A window opens in its top left corner.
    Screenshot screenshot();

    bool has_window_of_size(int width, int height);

private:
    // Xlib's header clashes with GoogleTest's, so it stays out of this one.
    struct Connection;

    Process server;
    std::unique_ptr<Connection> x11;
};
