// The game's 256 colours, and what is made from them.
#pragma once

#include <allegro.h>

// The first entry of each ramp. A ramp starts at black and ends where the next one begins.
constexpr int GREY_RAMP = 0;      // the paddles
constexpr int YELLOW_RAMP = 128;  // the balls and the text
constexpr int GREEN_RAMP = 192;   // the walls

constexpr int TEXT_COLOR = YELLOW_RAMP + 62;

// One cell of the walls' grid: a dark green frame round a see-through middle.
extern BITMAP *wall_texture;

void make_game_palette(PALETTE pal);

// From here on, lines and flat polygons are blended half and half with what they cover.
// Shaded and textured polygons, text, clears and blits stay opaque.
void enable_translucency(const PALETTE pal);

// Call after enable_translucency. Returns null when memory is short.
BITMAP *create_wall_texture();
