/*
 * Plays two simulated hours between computer players and checks on every tick that positions,
 * speeds and projected depths stay within limits. The helpers use fatal assertions, which leave
 * only the helper itself, so the main loop looks for failures and stops at the first bad tick.
 */
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "cpu_match.h"
#include "fixture.h"
#include "game/options.h"
#include "game/sounds.h"
#include "game/space.h"
#include "render/projection.h"

namespace {

void check_paddle(const OBJECT &bat, fixed depth) {
    ASSERT_EQ(bat.z, depth);
    ASSERT_LE(std::max(std::abs(bat.x), std::abs(bat.y)), 10063064);
    for (const fixed speed : {bat.dx, bat.dy}) {
        // 61 steps of 3277, the unit that the next line checks.
        ASSERT_LE(std::abs(speed), 199897);
        ASSERT_EQ(speed % 3277, 0);
    }
}

void check_ball(const OBJECT &ball) {
    ASSERT_GE(ball.z, units(199.5));
    ASSERT_LT(ball.z, units(600.5));
    ASSERT_LT(std::max(std::abs(ball.x), std::abs(ball.y)), units(200));
}

// Such depths can be divided by, give a ball only yellows, and sum without overflow.
void check_projection() {
    // Allegro's fixed-point functions set errno on overflow but do not clear it.
    errno = 0;
    translate_objects();
    ASSERT_EQ(errno, 0) << "Allegro's fixed-point maths overflowed";
    for (const VERTEX &vertex : std::span(output_vertices, total_vertices)) {
        // The limits of the ball's centre, widened by 8: 199.5 - 8 = 191.5 and 600.5 + 8 = 608.5.
        ASSERT_GE(vertex.z, units(191.5));
        ASSERT_LT(vertex.z, units(608.5));
    }
}

void play_for_two_hours() {
    constexpr int TICKS = 2 * 60 * 60 * 60;
    snd = D_SELECTED;
    set_up_colors();
    // A fixed seed makes a failing tick repeatable.
    std::srand(1);
    ASSERT_TRUE(init());

    int points[3] = {};
    for (int tick = 0; tick < TICKS; ++tick) {
        ++points[play_cpu_tick()];
        check_paddle(objects[0], units(200));
        check_paddle(objects[1], units(600));
        for (const OBJECT &ball : balls_in_play()) check_ball(ball);
        check_projection();
        ASSERT_FALSE(testing::Test::HasFailure()) << "on tick " << tick;
    }

    // It was a real match: both scored, and more balls were returned than missed.
    EXPECT_GT(points[POINT_PLAYER1], 0);
    EXPECT_GT(points[POINT_PLAYER2], 0);
    // Returns are counted by their sound, so snd has to be on.
    EXPECT_GT(std::count(played_sounds.begin(), played_sounds.end(), hit_paddle),
              points[POINT_PLAYER1] + points[POINT_PLAYER2]);
}

using LongMatch = GameTest;

TEST_F(LongMatch, OneBallStaysWithinWhatTheRendererCanDraw) {
    play_for_two_hours();
    // With one ball, the second never leaves its starting place.
    EXPECT_EQ(position(objects[7]), (Triple{0, 0, units(400)}));
}

TEST_F(LongMatch, TwoBallsStayWithinWhatTheRendererCanDraw) {
    add_second_ball();
    play_for_two_hours();
}

}  // namespace
