#include "game/palette.h"

namespace {

constexpr int TEXTURE_SIZE = 16;  // texels; Allegro needs a power of two

// Drawn translucently over black, so the texture holds half this green: entry 206.
constexpr int GRID_COLOR = GREEN_RAMP + 28;

RGB_MAP rgb_table;
COLOR_MAP trans_table;

// Each component runs from 0 to 63.
RGB rgb(unsigned char red, unsigned char green, unsigned char blue) {
    return {red, green, blue, 0};
}

}  // namespace

BITMAP *wall_texture = nullptr;

void make_game_palette(PALETTE pal) {
    for (int i = 0; i < 128; ++i) pal[GREY_RAMP + i] = rgb(i / 2, i / 2, i / 2);
    for (int i = 0; i < 64; ++i) pal[YELLOW_RAMP + i] = rgb(i, i, 0);
    for (int i = 0; i < 64; ++i) pal[GREEN_RAMP + i] = rgb(0, i, 0);
}

void enable_translucency(const PALETTE pal) {
    constexpr int HALF_SOLID = 128;
    create_rgb_table(&rgb_table, pal, nullptr);
    rgb_map = &rgb_table;
    create_trans_table(&trans_table, pal, HALF_SOLID, HALF_SOLID, HALF_SOLID, nullptr);
    color_map = &trans_table;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
}

BITMAP *create_wall_texture() {
    BITMAP *texture = create_bitmap(TEXTURE_SIZE, TEXTURE_SIZE);
    if (!texture) return nullptr;
    clear_to_color(texture, bitmap_mask_color(texture));
    rect(texture, 0, 0, TEXTURE_SIZE - 1, TEXTURE_SIZE - 1, GRID_COLOR);
    return texture;
}
