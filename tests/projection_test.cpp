/*
 * Checks how the objects become one list of vertices and faces for the screen. init sizes the
 * output for the balls in play, and translate_objects fills it, object after object. The tests
 * look at the totals, at which vertices each face points to, and at where chosen corners land on
 * the screen.
 */
#include "render/projection.h"

#include <algorithm>

#include "fixture.h"
#include "game/space.h"

namespace {

using Projection = GameTest;

TEST_F(Projection, InitServesAndMakesRoomForOneBall) {
    ASSERT_TRUE(init());
    EXPECT_NE(objects[6].dz, 0);
    // Two paddles of 8 vertices, four walls of 4 and a ball of 12 make 44. Their faces are 2 * 6 +
    // 4 + 15 = 31.
    EXPECT_EQ(total_vertices, 44);
    EXPECT_EQ(total_faces, 31);
}

TEST_F(Projection, EachFrameListsTheFacesInTableOrderWithTheirOwnVertices) {
    add_second_ball();
    ASSERT_TRUE(init());
    ASSERT_EQ(total_vertices, 56);
    ASSERT_EQ(total_faces, 46);
    translate_objects();
    // Turning the list round stands in for any change of order between frames. The second call
    // must write the faces afresh and not count on finding them where it left them.
    std::reverse(output_faces, output_faces + total_faces);
    translate_objects();

    const struct {
        int first_face, last_face, first_vertex;
    } blocks[] = {{0, 5, 0},    {6, 11, 8},   {12, 12, 16}, {13, 13, 20},
                  {14, 14, 24}, {15, 15, 28}, {16, 30, 32}, {31, 45, 44}};
    for (const auto &block : blocks) {
        for (int i = block.first_face; i <= block.last_face; ++i) {
            EXPECT_EQ(output_faces[i].vertices - output_vertices, block.first_vertex) << i;
        }
    }
    // The indices stay relative to the face's own object: 11 here is output vertex 44 + 11 = 55.
    // The -1 marks a triangle.
    EXPECT_EQ(std::to_array(output_faces[45].v), (std::array{11, 10, 6, -1}));
}

TEST_F(Projection, TheTunnelsMouthFillsTheScreenAndItsFarEndTheMiddleThird) {
    ASSERT_TRUE(init());
    // The serve put the ball at a random place, so it is moved to the axis to make its tip
    // predictable.
    objects[6].x = objects[6].y = 0;
    translate_objects();

    // A point lands at 160 + 160 * x / z across and 100 + 100 * y / z down. The floor's left side,
    // at x = -200 and y = 200, is thus at 0, 200 for depth 200 and at 106.67, 133.33 for depth
    // 600. Depth itself comes through unchanged.
    const struct {
        const char *what;
        int vertex;
        double x, y, z;
    } cases[] = {
        {"near paddle, top left", 0, 119.18, 74.49, 196},
        {"near paddle, bottom right", 2, 200.82, 125.51, 196},
        {"far paddle, back", 14, 173.25, 108.28, 604},
        {"floor, far left", 16, 106.67, 133.33, 600},
        {"floor, near left", 17, 0, 200, 200},
        {"floor, near right", 18, 320, 200, 200},
        {"floor, far right", 19, 213.33, 133.33, 600},
        {"ceiling, near left", 21, 0, 0, 200},
        {"left wall, near top", 24, 0, 0, 200},
        {"left wall, far bottom", 26, 106.67, 133.33, 600},
        {"right wall, far top", 31, 213.33, 66.67, 600},
        {"ball, top tip", 32, 160, 97.5, 400},
    };
    for (const auto &row : cases) {
        const VERTEX &vertex = output_vertices[row.vertex];
        EXPECT_NEAR(fixtof(vertex.x), row.x, 0.01) << row.what;
        EXPECT_NEAR(fixtof(vertex.y), row.y, 0.01) << row.what;
        EXPECT_EQ(vertex.z, units(row.z)) << row.what;
    }
}

}  // namespace
