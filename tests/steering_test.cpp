/*
 * Checks how handle_input turns held controls into the speed of a paddle, and how it stops the
 * paddle at the edge. The first test looks at single calls, with no movement. The others use hold,
 * which alternates handle_input and move_objects as they follow each other in play, and compare
 * the distance covered over many ticks.
 */
#include "controls/steering.h"

#include "controls/input.h"
#include "fixture.h"
#include "game/motion.h"

namespace {

class Steering : public GameTest {
protected:
    static void hold(int control, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            handle_input(0, control);
            move_objects();
        }
    }

    OBJECT &bat = objects[0];
};

TEST_F(Steering, OneTickOnEitherAxisOfEitherPaddle) {
    constexpr int LOW = INPUT_LEFT;
    constexpr int HIGH = INPUT_RIGHT;
    // A push is 6554, and friction takes off 3277. The cap of 196608 is tested before the push, so
    // a speed just under it still gets a full push: 193343, which is 59 * 3277, becomes 199897.
    // The low side is handled first, so with both held 196620 drops to 190066 and comes back.
    // Position is rounded, halves upward, so 150.5 is out but -150.5 is not. A paddle that is out
    // goes back to 150 and loses its speed, even with a push held.
    const struct {
        const char *what;
        int control;
        fixed position, speed, new_position, new_speed;
    } cases[] = {
        {"at rest", 0, 5, 0, 5, 0},
        {"a push", LOW, 0, 0, 0, -6554},
        {"the last push", HIGH, 0, 190066, 0, 196620},
        {"the fastest there is", HIGH, 0, 193343, 0, 199897},
        {"at the cap", HIGH, 0, 196608, 0, 196608},
        {"at the other cap", LOW, 0, -196608, 0, -196608},
        {"friction", 0, 0, 6554, 0, 3277},
        {"friction the other way", 0, 0, -6554, 0, -3277},
        {"friction stops", 0, 0, 3277, 0, 0},
        {"friction never reverses", 0, 0, -1, 0, 0},
        {"both ways cancel", LOW | HIGH, 0, 196620, 0, 196620},
        {"both ways at the low cap", LOW | HIGH, 0, -196620, 0, -190066},
        {"just under 150.5", HIGH, 9863167, 0, 9863167, 6554},
        {"150.5", HIGH, 9863168, 6554, 9830400, 0},
        {"-150.5", LOW, -9863168, 0, -9863168, -6554},
        {"just past -150.5", HIGH, -9863169, 0, -9830400, 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // One row tests both paddles, the first along x and the second along y.
        objects[0].x = objects[1].y = row.position;
        objects[0].dx = objects[1].dy = row.speed;
        handle_input(0, row.control);
        handle_input(1, row.control << 2);  // left becomes up, and right down
        EXPECT_EQ(position(objects[0]), (Triple{row.new_position, 0, itofix(200)}));
        EXPECT_EQ(velocity(objects[0]), (Triple{row.new_speed, 0, 0}));
        EXPECT_EQ(position(objects[1]), (Triple{0, row.new_position, itofix(600)}));
        EXPECT_EQ(velocity(objects[1]), (Triple{0, row.new_speed, 0}));
    }
}

TEST_F(Steering, FrictionActsOnAnAxisWhileOnlyTheOtherIsSteered) {
    hold(INPUT_RIGHT, 30);
    EXPECT_EQ(bat.dx, 196620);
    // The speed grows by 0.1 a tick, so the way covered is 0.1 * (1 + 2 + ... + 30) = 46.5.
    EXPECT_NEAR(fixtof(bat.x), 46.5, 0.01);
    hold(INPUT_UP, 60);
    EXPECT_EQ(velocity(bat), (Triple{0, -196620, 0}));
    // Friction takes 0.05 a tick off a speed of 3, which lasts 60 ticks and adds 0.05 * (59 + 58 +
    // ... + 0) = 88.5.
    EXPECT_NEAR(fixtof(bat.x), 46.5 + 88.5, 0.02);
}

TEST_F(Steering, APaddleHeldIntoACornerIsPutBackEveryFourthTick) {
    // After 64 ticks the paddle is near 148.5, and the next takes it to 151.51. It is then put
    // back to 150 at rest and creeps out by 0.1, 0.2 and 0.3, until 150.6 rounds to 151 and it is
    // put back again.
    hold(INPUT_RIGHT | INPUT_DOWN, 64);
    for (const double expected : {151.51, 150.0, 150.1, 150.3, 150.6, 150.0}) {
        hold(INPUT_RIGHT | INPUT_DOWN, 1);
        EXPECT_NEAR(fixtof(bat.x), expected, 0.005);
        EXPECT_EQ(bat.y, bat.x);
    }
}

}  // namespace
