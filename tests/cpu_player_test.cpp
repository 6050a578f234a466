/*
 * Checks the words that input_cpu returns for balls and paddles placed by hand, without running a
 * tick. One test varies the depths and speeds of two balls to see which one each player goes for.
 * The other shifts a paddle around a resting ball to see which way it steers.
 */
#include "controls/cpu_player.h"

#include "controls/input.h"
#include "fixture.h"
#include "game/space.h"

namespace {

using CpuPlayer = GameTest;

// The rows sit on both sides of each limit: half a unit around the middle, at 400, and a single
// step of fixed, 1/65536 of a unit, beyond 550 and 250. Those two depths mirror each other, 150
// units from the middle, as one is for player 1 and the other for player 2.
TEST_F(CpuPlayer, GoesForTheBallThatThreatensItMost) {
    // The first ball is to the left and the second to the right, so the word tells the target.
    // "Coming" and "going" are as player 1 sees it.
    objects[6].x = units(-10);
    objects[7].x = units(10);
    constexpr int FIRST = INPUT_LEFT;
    constexpr int SECOND = INPUT_RIGHT;
    constexpr int NEITHER = 0;
    const struct {
        const char *what;
        fixed z6, dz6, z7, dz7;
        int player1, player2;
    } cases[] = {
        {"one ball, served", units(400), -1, units(400), 0, SECOND, SECOND},
        {"one ball, near half, coming", units(399.5), -1, units(400), 0, FIRST, SECOND},
        {"one ball, near half, going", units(399.5), 1, units(400), 0, NEITHER, SECOND},
        {"one ball, far half, going", units(400.5), 1, units(400), 0, SECOND, FIRST},
        {"one ball, far half, coming", units(400.5), -1, units(400), 0, SECOND, NEITHER},
        {"crossing, at the watch depths", units(550), -1, units(250), 1, FIRST, SECOND},
        {"crossing the other way", units(250), 1, units(550), -1, SECOND, FIRST},
        {"crossing, still too far off", units(550) + 1, -1, units(250) - 1, 1, NEITHER, NEITHER},
        {"both coming", units(300), -1, units(500), -1, FIRST, NEITHER},
        {"both going", units(500), 1, units(300), 1, NEITHER, FIRST},
        {"both coming, level", units(300), -1, units(300), -1, SECOND, NEITHER},
        {"both going, level", units(300), 1, units(300), 1, NEITHER, SECOND},
    };
    for (const auto &row : cases) {
        objects[6].z = row.z6, objects[6].dz = row.dz6;
        objects[7].z = row.z7, objects[7].dz = row.dz7;
        // The whole word is compared, so a stray up or down bit fails the row too.
        EXPECT_EQ(input_cpu(0), row.player1) << row.what;
        EXPECT_EQ(input_cpu(1), row.player2) << row.what;
    }
}

TEST_F(CpuPlayer, SteersItsOwnPaddleWithNoDeadZone) {
    // The target is the resting second ball, at 0, 0.
    const struct {
        // One step of fixed off the target is enough, and the two axes combine: 1, -1 gives 1 + 8
        // = 9.
        fixed x, y;
        int word;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {-1, 0, 2}, {0, 1, 4}, {0, -1, 8}, {1, -1, 9}};
    for (const int player : {0, 1}) {
        for (const auto &row : cases) {
            reset_game();
            objects[player].x = row.x;
            objects[player].y = row.y;
            EXPECT_EQ(input_cpu(player), row.word) << player << " at " << row.x << ", " << row.y;
        }
    }
}

}  // namespace
