/*
 * Measures colours and finds text in a captured picture. An ink function decides which pixels
 * count, and the measurements and searches read them through the bounds-checked at. Text is found
 * by drawing it with Allegro's font into a small bitmap and comparing that with the picture.
 */
#include "screenshot.h"

#include <allegro.h>

#include <fstream>
#include <memory>

namespace {

using Bitmap = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

Bitmap render(const std::string &text) {
    Bitmap glyphs(create_bitmap(text_length(font, text.c_str()), text_height(font)),
                  destroy_bitmap);
    // Colour 1 on background 0, which is what matches tests for.
    textout_ex(glyphs.get(), font, text.c_str(), 0, 0, 1, 0);
    return glyphs;
}

bool matches(const Screenshot &shot, BITMAP *glyphs, Ink ink, int x, int y) {
    for (int row = 0; row < glyphs->h; ++row) {
        for (int column = 0; column < glyphs->w; ++column) {
            // Both ways count: a missing glyph pixel fails, and so does an inked pixel in a gap
            // between strokes.
            if (ink(shot.at(x + column, y + row)) != (getpixel(glyphs, column, row) == 1))
                return false;
        }
    }
    return true;
}

}  // namespace

Pixel Screenshot::at(int x, int y) const {
    const bool inside = x >= 0 && x < width && y >= 0 && y < height;
    return inside ? pixels[y * width + x] : Pixel{};
}

double Screenshot::share(Ink ink, Area area) const {
    double inked = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) inked += ink(at(x, y));
    }
    // The area must not be empty, or this divides zero by zero.
    return inked / area.width / area.height;
}

int Screenshot::spread(Ink ink, Area area) const {
    std::vector<int> columns;
    for (int x = area.x; x < area.x + area.width; ++x) {
        if (share(ink, {x, area.y, 1, area.height}) > 0) columns.push_back(x);
    }
    // Gaps do not matter: ink in columns 10 and 14 alone gives 14 - 10 + 1 = 5.
    return columns.empty() ? 0 : columns.back() - columns.front() + 1;
}

bool Screenshot::shows(const std::string &text, Ink ink, int x, int y) const {
    return matches(*this, render(text).get(), ink, x, y);
}

bool Screenshot::shows_anywhere(const std::string &text, Ink ink) const {
    const Bitmap glyphs = render(text);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (matches(*this, glyphs.get(), ink, x, y)) return true;
        }
    }
    return false;
}

void Screenshot::save_as_ppm(const std::filesystem::path &path) const {
    std::ofstream file(path, std::ios::binary);
    file << "P6 " << width << ' ' << height << " 255\n";
    // The components are character-sized, so the stream writes each as one raw byte.
    for (const Pixel &pixel : pixels) file << pixel.red << pixel.green << pixel.blue;
}
