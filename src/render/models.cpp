#include "render/models.h"

#include "game/space.h"

namespace {

constexpr VERTEX vertex(int x, int y, int z) {
    return {units(x), units(y), units(z)};
}

}  // namespace

// A flat box.
constexpr VERTEX paddle[] = {
    // The side that faces the viewer.
    vertex(-50, -50, -4),
    vertex(-50, 50, -4),
    vertex(50, 50, -4),
    vertex(50, -50, -4),
    // The side that faces away.
    vertex(-50, -50, 4),
    vertex(-50, 50, 4),
    vertex(50, 50, 4),
    vertex(50, -50, 4),
};

constexpr FACE paddle_faces[] = {
    {paddle, {0, 3, 2, 1}, POLYTYPE_FLAT, 0},  // front
    {paddle, {4, 5, 6, 7}, POLYTYPE_FLAT, 0},  // back
    {paddle, {0, 1, 5, 4}, POLYTYPE_FLAT, 0},  // left
    {paddle, {2, 3, 7, 6}, POLYTYPE_FLAT, 0},  // right
    {paddle, {0, 4, 7, 3}, POLYTYPE_FLAT, 0},  // top
    {paddle, {1, 2, 6, 5}, POLYTYPE_FLAT, 0},  // bottom
};

// An upright five-sided prism with a pyramid on each end.
constexpr VERTEX ball[] = {
    // The top tip.
    vertex(0, -10, 0),
    // The upper ring.
    vertex(0, -5, -8),
    vertex(-8, -5, -4),
    vertex(-6, -5, 8),
    vertex(6, -5, 8),
    vertex(8, -5, -4),
    // The lower ring.
    vertex(0, 5, -8),
    vertex(-8, 5, -4),
    vertex(-6, 5, 8),
    vertex(6, 5, 8),
    vertex(8, 5, -4),
    // The bottom tip.
    vertex(0, 10, 0),
};

constexpr FACE ball_faces[] = {
    // The top cap.
    {ball, {0, 1, 2, -1}, POLYTYPE_GCOL, 1},
    {ball, {0, 2, 3, -1}, POLYTYPE_GCOL, 1},
    {ball, {0, 3, 4, -1}, POLYTYPE_GCOL, 1},
    {ball, {0, 4, 5, -1}, POLYTYPE_GCOL, 1},
    {ball, {0, 5, 1, -1}, POLYTYPE_GCOL, 1},
    // The sides.
    {ball, {1, 6, 7, 2}, POLYTYPE_GCOL, 0},
    {ball, {2, 7, 8, 3}, POLYTYPE_GCOL, 0},
    {ball, {3, 8, 9, 4}, POLYTYPE_GCOL, 0},
    {ball, {4, 9, 10, 5}, POLYTYPE_GCOL, 0},
    {ball, {1, 6, 10, 5}, POLYTYPE_GCOL, 0},
    // The bottom cap.
    {ball, {11, 6, 7, -1}, POLYTYPE_GCOL, 1},
    {ball, {11, 7, 8, -1}, POLYTYPE_GCOL, 1},
    {ball, {11, 8, 9, -1}, POLYTYPE_GCOL, 1},
    {ball, {11, 9, 10, -1}, POLYTYPE_GCOL, 1},
    {ball, {11, 10, 6, -1}, POLYTYPE_GCOL, 1},
};

// A square that faces the viewer. The object table turns four of them into a tunnel.
constexpr VERTEX wall[] = {
    vertex(-200, -200, 0),
    vertex(-200, 200, 0),
    vertex(200, 200, 0),
    vertex(200, -200, 0),
};

constexpr FACE wall_faces[] = {
    {wall, {0, 1, 2, 3}, POLYTYPE_PTEX_MASK, 0},
};

static_assert(paddle[2].x == PADDLE_HALF_SIZE && wall[2].x == TUNNEL_HALF_WIDTH,
              "the players must see the sizes that the rules use");
