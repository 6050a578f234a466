/*
 * Checks where the walls stand and how a serve turns random numbers into places and speeds. Calls
 * of rand go to __wrap_rand, which hands out the numbers queued in next_draws and falls back on
 * the real function when there are none. The Serve tests queue known numbers through serve_with,
 * so the result of reset_ball can be stated exactly.
 */
#include <deque>

#include "fixture.h"
#include "game/space.h"

namespace {

// What rand returns next. While there is none, it is the real rand.
std::deque<int> next_draws;

}  // namespace

extern "C" int __real_rand();
// The linker's --wrap option sends calls of rand here and gives the library's own function the
// name __real_rand.
extern "C" int __wrap_rand() {
    if (next_draws.empty()) return __real_rand();
    const int draw = next_draws.front();
    next_draws.pop_front();
    return draw;
}

namespace {

using Objects = GameTest;

TEST_F(Objects, TheWallsStandExactlyRoundTheTunnel) {
    // Angles run to 256 for a full circle, so 64 is a quarter turn.
    const struct {
        int entry;
        Triple position, rotation;
    } walls[] = {
        {2, {0, units(200), units(400)}, {units(64), 0, 0}},
        {3, {0, units(-200), units(400)}, {units(64), 0, 0}},
        {4, {units(-200), 0, units(400)}, {0, units(64), 0}},
        {5, {units(200), 0, units(400)}, {0, units(64), 0}},
    };
    for (const auto &row : walls) {
        const OBJECT &wall = objects[row.entry];
        EXPECT_EQ(position(wall), row.position) << row.entry;
        EXPECT_EQ((Triple{wall.rx, wall.ry, wall.rz}), row.rotation) << row.entry;
    }
}

class Serve : public GameTest {
protected:
    // Serves with these random numbers, which must be just enough.
    static void serve_with(std::initializer_list<int> draws) {
        next_draws = draws;
        // This extra number must be the only one left. If the serve takes too few, more remain; if
        // it takes too many, this one goes as well, and the size is not 1 either way.
        next_draws.push_back(0);
        reset_ball();
        EXPECT_EQ(next_draws.size(), 1U);
        next_draws.clear();
    }
};

TEST_F(Serve, OneBallTakesFiveDraws) {
    // The draws stand for x, y, dx, dy and direction. Places fit a remainder by 200 less 100, so
    // 200 gives -100 and 399 gives 99. Speeds fit a remainder by 3 in whole units plus one bit, so
    // even a draw of 3 leaves dx at 1 and not 0.
    serve_with({200, 399, 3, 5, 9});
    EXPECT_EQ(position(objects[6]), (Triple{units(-100), units(99), 0x01900000}));
    EXPECT_EQ(velocity(objects[6]), (Triple{0x00000001, 0x00020001, 0x00010000}));

    serve_with({100, 1, 4, 0, 10});
    EXPECT_EQ(position(objects[6]), (Triple{0, units(-99), 0x01900000}));
    EXPECT_EQ(velocity(objects[6]), (Triple{0x00010001, 0x00000001, -0x00010000}));

    EXPECT_EQ(position(objects[7]), (Triple{0, 0, 0x01900000}));
    EXPECT_EQ(velocity(objects[7]), (Triple{0, 0, 0}));
}

TEST_F(Serve, TwoBallsTakeSixDrawsEachAndGoOppositeWays) {
    add_second_ball();
    for (const int direction : {0, 1}) {
        // With two balls a draw for depth comes before the direction: 20 gives 390 and 39 gives
        // 409. Both balls get the same direction draw, and yet their dz must be opposite.
        serve_with({110, 120, 1, 2, 20, direction, 90, 80, 2, 0, 39, direction});
        const fixed dz = direction == 1 ? units(1) : units(-1);
        EXPECT_EQ(position(objects[6]), (Triple{units(10), units(20), units(390)}));
        EXPECT_EQ(velocity(objects[6]), (Triple{0x00010001, 0x00020001, dz}));
        EXPECT_EQ(position(objects[7]), (Triple{units(-10), units(-20), units(409)}));
        EXPECT_EQ(velocity(objects[7]), (Triple{0x00020001, 0x00000001, -dz}));
    }
}

TEST_F(Serve, ClearsTheBallsSpinAndLeavesThePaddlesAlone) {
    OBJECT &ball = objects[6];
    ball.rx = ball.ry = ball.rz = ball.drx = ball.dry = ball.drz = 1;
    objects[0].x = 11;
    objects[1].dy = 22;
    reset_ball();
    EXPECT_EQ((Triple{ball.rx, ball.ry, ball.rz}), (Triple{0, 0, 0}));
    EXPECT_EQ((Triple{ball.drx, ball.dry, ball.drz}), (Triple{0, 0, 0}));
    EXPECT_EQ(position(objects[0]), (Triple{11, 0, units(200)}));
    EXPECT_EQ(velocity(objects[1]), (Triple{0, 22, 0}));
}

}  // namespace
