#pragma once

#include <optional>
#include <string>

#include "desktop.h"

// Makes a desktop a Wayland one: Weston fills its screen, and programs started from now on go to
// Weston's XWayland. Keys and screenshots stay outside, where a keyboard and a monitor would be.
class Compositor {
public:
    explicit Compositor(Desktop &desktop);

private:
    // Under /tmp, because the path of a socket has to be short.
    struct RuntimeDirectory {
        RuntimeDirectory();
        ~RuntimeDirectory();
        std::string path = "/tmp/drelo-XXXXXX";
    } runtime_directory;

    std::optional<Process> weston;
};
