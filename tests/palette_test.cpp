/*
 * Checks the colours the game makes for itself: the three ramps of its palette, and the wall
 * texture pixel by pixel.
 */
#include "game/palette.h"

#include "fixture.h"

namespace {

using Palette = GameTest;

TEST_F(Palette, IsAGreyAYellowAndAGreenRamp) {
    PALETTE pal;
    make_game_palette(pal);
    // The greys rise one step in two entries, so 126 and 127 are both 63. The other ramps rise one
    // step an entry: 151 is 151 - 128 = 23, and the frame's 206 is 206 - 192 = 14.
    const struct {
        int entry;
        Triple color;
    } cases[] = {
        {0, {0, 0, 0}},   {1, {0, 0, 0}},     {126, {63, 63, 63}},       {127, {63, 63, 63}},
        {128, {0, 0, 0}}, {151, {23, 23, 0}}, {TEXT_COLOR, {62, 62, 0}}, {191, {63, 63, 0}},
        {192, {0, 0, 0}}, {206, {0, 14, 0}},  {255, {0, 63, 0}},
    };
    for (const auto &row : cases) EXPECT_EQ(components(pal[row.entry]), row.color) << row.entry;
}

TEST_F(Palette, TheWallTextureIsAHalfStrengthGreenFrame) {
    set_up_colors();
    ASSERT_EQ(wall_texture->w, 16);
    ASSERT_EQ(wall_texture->h, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool on_frame = x == 0 || x == 15 || y == 0 || y == 15;
            EXPECT_EQ(getpixel(wall_texture, x, y), on_frame ? 206 : 0) << x << ", " << y;
        }
    }
}

}  // namespace
