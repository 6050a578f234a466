/*
 * Checks how faces are sorted, coloured and painted, by drawing into a 320 by 200 memory bitmap
 * and reading pixels back. The early tests pin down the sort order and the colour of single faces.
 * The last one draws the whole scene, and its expected colours build on those results.
 */
#include "render/faces.h"

#include <set>

#include "fixture.h"
#include "game/palette.h"
#include "game/space.h"
#include "render/projection.h"

namespace {

class Faces : public GameTest {
protected:
    void SetUp() override {
        // Allegro has to be installed before the canvas is made, and TearDown undoes the two in
        // reverse.
        GameTest::SetUp();
        canvas = create_bitmap(320, 200);
        clear_bitmap(canvas);
    }

    void TearDown() override {
        destroy_bitmap(canvas);
        GameTest::TearDown();
    }

    // Draws a face over the whole canvas, with these depths at its corners: top left, bottom left,
    // bottom right, top right.
    void draw_quad(std::uint8_t type, const std::array<fixed, 4> &depths) {
        const VERTEX corners[] = {{0, 0, depths[0]},
                                  {0, units(200), depths[1]},
                                  {units(320), units(200), depths[2]},
                                  {units(320), 0, depths[3]}};
        const FACE face = {corners, {0, 1, 2, 3}, type, 0};
        draw_face(canvas, &face);
    }

    void draw_scene_with_ball_at(fixed x, fixed z) {
        objects[6].x = x;
        objects[6].y = 0;
        objects[6].z = z;
        clear_bitmap(canvas);
        // Must follow the move of the ball and precede the drawing, or the picture would show the
        // ball's old place.
        translate_objects();
        draw_objects(canvas);
    }

    std::vector<int> pixels() {
        std::vector<int> all;
        for (int y = 0; y < canvas->h; ++y) {
            for (int x = 0; x < canvas->w; ++x) all.push_back(getpixel(canvas, x, y));
        }
        return all;
    }

    BITMAP *canvas = nullptr;
};

// Reads Allegro's current colour table, so set_up_colors has to come first.
int blend(int color, int under) {
    return color_map->data[color][under];
}

TEST_F(Faces, AreOrderedByTheRawSumOfTheirDepths) {
    const fixed depth = units(300);
    // The fifth corner is deeper by the smallest fixed-point step, to show that nothing is rounded
    // away.
    const VERTEX corners[] = {
        {0, 0, depth}, {0, 0, depth}, {0, 0, depth}, {0, 0, depth}, {0, 0, depth + 1}};
    const FACE quad = {corners, {0, 1, 2, 3}, POLYTYPE_FLAT, 0};
    const FACE deeper_quad = {corners, {0, 1, 2, 4}, POLYTYPE_FLAT, 0};
    const FACE three_cornered = {corners, {0, 1, 2, -1}, POLYTYPE_FLAT, 1};
    EXPECT_EQ(face_cmp(&quad, &quad), 0);
    EXPECT_EQ(face_cmp(&deeper_quad, &quad), -1);
    // The result is the second sum minus the first, so deeper faces sort first. An index of -1
    // means no fourth corner, and the sums are not averaged: 3 depths - 4 depths = -depth.
    EXPECT_EQ(face_cmp(&quad, &three_cornered), -depth);
    EXPECT_EQ(face_cmp(&three_cornered, &quad), depth);
}

// The colours fit 128 minus a sixteenth of the rounded sum, rounded down and kept within 0 to 127.
// So 196 + 204 = 400 gives 128 - 25 = 103, and 196 + 196 = 392 gives 128 - 24 = 104. A sum of
// 399.5 still rounds up to 400, but one fixed-point step less does not.
TEST_F(Faces, AFlatFaceTakesItsGreyFromItsFirstTwoCorners) {
    const struct {
        fixed first, second;
        int color;
    } cases[] = {
        {units(196), units(196), 104},   {units(196), units(204), 103},
        {units(596), units(596), 54},    {units(596), units(604), 53},
        {units(200), units(199.5), 103}, {units(200), units(199.5) - 1, 104},
        {units(16), units(15), 127},     {units(1), units(1), 127},
        {units(-50), units(1), 127},     {units(2046), units(1), 1},
        {units(2047), units(1), 0},      {units(3000), units(1), 0},
    };
    for (const auto &row : cases) {
        draw_quad(POLYTYPE_FLAT, {row.first, row.second, units(900), units(900)});
        EXPECT_EQ(getpixel(canvas, 160, 100), row.color) << row.first << " + " << row.second;
    }
}

TEST_F(Faces, AShadedFaceTakesAYellowFromTheDepthOfEachCorner) {
    const struct {
        double depth;
        int color;
    } cases[] = {{150.99, 196}, {151, 191}, {249.99, 191}, {250, 186}, {600, 151}, {650, 146}};
    // From 250 on, the cases fit a drop of 5 for every 50 of depth: 600 is 7 steps further, so 186
    // - 7 * 5 = 151.
    for (const auto &row : cases) {
        const fixed z = units(row.depth);
        draw_quad(POLYTYPE_GCOL, {z, z, z, z});
        EXPECT_EQ(getpixel(canvas, 160, 100), row.color) << row.depth;
    }

    // The left edge is near and the right edge far, so the centre lies halfway between their
    // colours, at 171.
    draw_quad(POLYTYPE_GCOL, {units(200), units(200), units(600), units(600)});
    EXPECT_NEAR(getpixel(canvas, 160, 100), (191 + 151) / 2.0, 1);
}

TEST_F(Faces, ATexturedFaceSpansTenRepeatsLessOneTexel) {
    // Oblong, and with no two texels alike, so that any slip in u or v shows.
    wall_texture = create_bitmap(32, 8);
    for (int i = 0; i < 256; ++i) putpixel(wall_texture, i % 32, i / 32, i);
    const fixed z = units(300);
    // The last texel is 10 * 32 - 1 = 319 across and 10 * 8 - 1 = 79 down.
    V3D corners[] = {{0, 0, z, 0, 0, 0},
                     {0, units(200), z, 0, units(79), 0},
                     {units(320), units(200), z, units(319), units(79), 0},
                     {units(320), 0, z, units(319), 0, 0}};
    auto &[a, b, c, d] = corners;
    quad3d(canvas, POLYTYPE_PTEX_MASK, wall_texture, &a, &b, &c, &d);
    const std::vector<int> expected = pixels();

    clear_bitmap(canvas);
    draw_quad(POLYTYPE_PTEX_MASK, {z, z, z, z});
    EXPECT_TRUE(pixels() == expected);
}

TEST_F(Faces, TheSceneIsPaintedFromFarToNearWithSeeThroughPaddles) {
    set_up_colors();
    ASSERT_TRUE(init());
    // A paddle shows two faces, the back one painted first. Their greys, 103 and 104, are what the
    // flat-face test gets for depths 204 and 196.
    const auto behind_near_paddle = [](int color) { return blend(104, blend(103, color)); };

    draw_scene_with_ball_at(units(140), units(425));
    EXPECT_EQ(getpixel(canvas, 130, 100), behind_near_paddle(0));
    EXPECT_EQ(getpixel(canvas, 160, 100), behind_near_paddle(blend(54, blend(53, 0))));
    EXPECT_EQ(getpixel(canvas, 212, 100), 171) << "the ball, in the open";

    std::set<int> floor_colors;
    for (int x = 0; x < 320; ++x) floor_colors.insert(getpixel(canvas, x, 190));
    EXPECT_EQ(floor_colors, (std::set{0, 206}));

    draw_scene_with_ball_at(0, units(225));
    EXPECT_EQ(getpixel(canvas, 160, 100), behind_near_paddle(191)) << "the ball's quads";
    // A triangle sums only three depths. Near 225 that is about 675, less than the 4 * 196 = 784
    // of the paddle's front, so it is painted later. At 425 it would be about 1275, and the ball
    // stays behind.
    EXPECT_EQ(getpixel(canvas, 160, 103), 191) << "this close, its triangles cover the paddle";
}

}  // namespace
