#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Pixel {
    std::uint8_t red, green, blue;
};

// Tells the pixels of one kind of thing from all others.
using Ink = bool (*)(Pixel);

struct Area {
    int x, y, width, height;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    // Black outside the picture.
    Pixel at(int x, int y) const;

    // How much of the area is in this ink, from 0 to 1.
    double share(Ink ink, Area area) const;

    // The width from the leftmost to the rightmost pixel of this ink in the area; 0 if none.
    int spread(Ink ink, Area area) const;

    // Whether the text stands there, pixel for pixel, in Allegro's font. Allegro must be installed.
    bool shows(const std::string &text, Ink ink, int x, int y) const;
    bool shows_anywhere(const std::string &text, Ink ink) const;

    void save_as_ppm(const std::filesystem::path &path) const;
};
