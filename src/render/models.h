// The three shapes that the scene is made of, each centred on its own origin.
#pragma once

#include <allegro.h>

#include <cstdint>

struct VERTEX {
    fixed x, y, z;
};

// A flat, convex triangle or quad.
struct FACE {
    const VERTEX *vertices;
    int v[4];               // indices into vertices, around the outline; a triangle's last is -1
    std::uint8_t type;      // one of Allegro's POLYTYPE_ values
    std::uint8_t triangle;  // 1 for a triangle, 0 for a quad
};

extern const VERTEX paddle[8];
extern const FACE paddle_faces[6];

extern const VERTEX ball[12];
extern const FACE ball_faces[15];

extern const VERTEX wall[4];
extern const FACE wall_faces[1];
