/*
 * Drives move_objects a tick at a time and checks what it does to positions, speeds and the list
 * of sounds. The tests place a ball, run a tick and compare exact fixed-point values, in which
 * 65536 is one unit. Together they pin down the order within a tick: a ball moves, is turned by a
 * wall and is then met by a paddle, before the next ball has its go.
 */
#include "game/motion.h"

#include "fixture.h"
#include "game/options.h"
#include "game/sounds.h"
#include "game/space.h"

namespace {

class Motion : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // With the sound option off played_sounds stays empty, and the tests could not count hits
        // by it.
        snd = D_SELECTED;
    }

    void place_ball(const Triple &at, const Triple &moving) {
        ball.x = at[0], ball.y = at[1], ball.z = at[2];
        ball.dx = moving[0], ball.dy = moving[1], ball.dz = moving[2];
        played_sounds.clear();
    }

    // Runs the tick in which the ball gets to this place.
    void ball_arrives(const Triple &at, const Triple &moving) {
        // Starting one step back, with the velocity as the step, makes the move end exactly on the
        // wanted place, so a limit can be tested to the last bit.
        place_ball({at[0] - moving[0], at[1] - moving[1], at[2] - moving[2]}, moving);
        move_objects();
    }

    OBJECT &ball = objects[6];
};

TEST_F(Motion, OnlyLiveObjectsMoveAndSpin) {
    OBJECT &second = objects[7];
    second.dx = 1, second.dy = 2, second.dz = 3;
    second.drx = 4, second.dry = 5, second.drz = 6;
    move_objects();
    EXPECT_EQ(position(second), (Triple{0, 0, units(400)}));

    // Until this call the second ball is not live, and the speeds set above have no effect.
    add_second_ball();
    move_objects();
    EXPECT_EQ(position(second), (Triple{1, 2, units(400) + 3}));
    EXPECT_EQ((Triple{second.rx, second.ry, second.rz}), (Triple{4, 5, 6}));
}

TEST_F(Motion, ABallTurnsWhereItStandsOnceItIsPastTheLimit) {
    // The limit is 150 units, or 9830400. A ball on it goes on, and one a single bit past it turns
    // but is not moved back. Past both limits at once, it knocks twice.
    const struct {
        fixed x, y, dx, dy;
        int knocks;
    } cases[] = {
        {9830400, -9830400, 7, 9, 0},  {-9830400, 9830400, 7, 9, 0}, {9830401, 0, -7, 9, 1},
        {-9830401, 0, -7, 9, 1},       {0, 9830401, 7, -9, 1},       {0, -9830401, 7, -9, 1},
        {9830401, 9830401, -7, -9, 2},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        // The ball comes in with the same speed in each row, so at -9830401 it is already heading
        // inward and is still turned, from 7 to -7. The turn is a plain change of sign that takes
        // no account of direction.
        ball_arrives({row.x, row.y, units(400)}, {7, 9, 11});
        EXPECT_EQ(position(ball), (Triple{row.x, row.y, units(400)}));
        EXPECT_EQ(velocity(ball), (Triple{row.dx, row.dy, 11}));
        EXPECT_EQ(played_sounds, Sounds(row.knocks, hit_wall));
    }
}

TEST_F(Motion, APaddleMeetsABallStrictlyInsideItsSquareAndItsReach) {
    objects[1].x = units(100);
    // The near paddle, at depth 200, reaches to just under 205, and the far one, at 600, to just
    // over 595. Sideways both reach just under 50 from their middle. Reach has no back edge: a
    // ball at 150, well behind the near paddle, is still met.
    const struct {
        Triple at;
        bool met;
    } cases[] = {
        {{0, 0, 13434880}, false},          {{0, 0, 13434879}, true},
        {{units(100), 0, 38993920}, false}, {{units(100), 0, 38993921}, true},
        {{-3276800, 0, units(204)}, false}, {{-3276799, 0, units(204)}, true},
        {{3276800, 0, units(204)}, false},  {{3276799, 0, units(204)}, true},
        {{0, -3276800, units(204)}, false}, {{0, -3276799, units(204)}, true},
        {{0, 3276800, units(204)}, false},  {{0, 3276799, units(204)}, true},
        {{0, 0, units(596)}, false},        {{0, 0, units(150)}, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.at));
        ball_arrives(row.at, {0, 0, -65536});
        EXPECT_EQ(position(ball), row.at);
        EXPECT_EQ(ball.dz, row.met ? 68813 : -65536);
        EXPECT_EQ(played_sounds, Sounds(row.met, hit_paddle));
    }
}

TEST_F(Motion, EachReturnIsFivePercentFasterRoundedDown) {
    // The factor is itself a fixed-point number, 68813 / 65536. The product is rounded down before
    // its sign is changed, so the direction matters: 68813 gives 72253.86, cut to 72253, while
    // -68813 gives -72253.86, which goes down to -72254.
    const struct {
        fixed served;
        int returns;
        fixed dz;
    } cases[] = {{65536, 1, -68813},
                 {68813, 1, -72253},
                 {-68813, 1, 72254},
                 {-65536, 35, 361531},
                 {65536, 35, -361534}};
    for (const auto &row : cases) {
        ball.dz = row.served;
        for (int i = 0; i < row.returns; ++i) {
            // The ball is put at the paddle it is heading for, so that each pass through the loop
            // is one return.
            ball_arrives({0, 0, ball.dz < 0 ? units(200) : units(600)}, velocity(ball));
        }
        EXPECT_EQ(ball.dz, row.dz) << row.served << " after " << row.returns;
    }
}

TEST_F(Motion, AReturnAddsAQuarterOfThatPaddlesSpeedWithOrWithoutSound) {
    const struct {
        int player;
        int sound;
    } cases[] = {{0, D_SELECTED}, {1, D_SELECTED}, {0, 0}};
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << "paddle " << row.player << ", sound " << row.sound);
        reset_game();
        snd = row.sound;
        OBJECT &bat = objects[row.player];
        bat.dx = 196608;
        bat.dy = -6554;
        ball_arrives({0, 0, bat.z}, {65536, -32768, -65536});
        // Sideways the ball gets 65536 + 196608 / 4 = 114688. A quarter of -6554 is -1638.5,
        // rounded down to -1639, which makes -32768 into -34407. The far paddle turns the ball
        // too, although it is moving away from it.
        EXPECT_EQ(velocity(ball), (Triple{114688, -34407, 68813}));
        EXPECT_EQ(velocity(bat), (Triple{196608, -6554, 0}));
        EXPECT_EQ(played_sounds.empty(), row.sound == 0);
    }
}

TEST_F(Motion, ABallLeavingFromWithinReachIsMetTickAfterTick) {
    // Each meeting turns the ball again, so it swings between 204, 202.95, 204.05 and so on,
    // within reach of 205. The steps grow by five percent, and the 25th, of about 3.23, is the
    // first to carry it out.
    place_ball({0, 0, units(203)}, {0, 0, 65536});
    for (int i = 0; i < 25; ++i) move_objects();
    EXPECT_EQ(played_sounds, Sounds(24, hit_paddle));
    EXPECT_EQ(ball.z, 13444048);
    EXPECT_EQ(ball.dz, 211375);
}

TEST_F(Motion, ABallPushedOutwardAsItTurnsIsCaughtAtTheLimit) {
    objects[0].x = units(117);
    objects[0].dx = 196608;
    // The ball passes 150 and turns to -16384, and then the paddle adds 196608 / 4 = 49152, which
    // sends it outward again at 32768. From there a step back ends at 150.125, still past the
    // limit, so it is turned once more and never gets clear.
    place_ball({9822208, 0, units(205)}, {16384, 0, -65536});
    move_objects();
    EXPECT_EQ(played_sounds, (Sounds{hit_wall, hit_paddle}));
    EXPECT_EQ(ball.dx, 32768);

    played_sounds.clear();
    for (const fixed x : {9871360, 9838592, 9871360, 9838592}) {
        move_objects();
        EXPECT_EQ(ball.x, x);
    }
    EXPECT_EQ(played_sounds, Sounds(4, hit_wall));
}

TEST_F(Motion, TheFirstBallIsDoneWithBeforeTheSecond) {
    add_second_ball();
    // The second ball is at rest but past the limit, so it knocks without moving. Had the walls
    // been handled for both balls before the paddles, the knock would come first.
    objects[7].x = units(151);
    ball_arrives({0, 0, units(204)}, {0, 0, -65536});
    EXPECT_EQ(played_sounds, (Sounds{hit_paddle, hit_wall}));
}

}  // namespace
