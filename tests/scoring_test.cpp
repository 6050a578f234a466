/*
 * Checks when check_points gives a point, to whom, and what is heard and seen then. Calls of
 * fade_from_range go through a wrapper that runs the real fade and then notes the colours and
 * sounds in fades, so the tests can look at moments inside a single call. The second ball and the
 * sound option are switched on only where a test needs them.
 */
#include "game/scoring.h"

#include <algorithm>

#include "fixture.h"
#include "game/motion.h"
#include "game/options.h"
#include "game/sounds.h"
#include "game/space.h"

namespace {

using Colors = std::vector<Triple>;

Colors current_colors() {
    PALETTE pal;
    get_palette(pal);
    Colors colors;
    for (const RGB &color : pal) colors.push_back(components(color));
    return colors;
}

// How things stood at the end of a call of fade_from_range.
struct Fade {
    Triple speed_and_range;
    Colors colors;
    Sounds sounds;
};
std::vector<Fade> fades;

}  // namespace

extern "C" decltype(fade_from_range) __real_fade_from_range;
extern "C" void __wrap_fade_from_range(const PALETTE from, const PALETTE to, int speed, int first,
                                       int last) {
    // The real fade goes first, so the colours noted are the ones it ends on. Sounds already in
    // the list at this moment were played before the fade was over.
    __real_fade_from_range(from, to, speed, first, last);
    fades.push_back({{speed, first, last}, current_colors(), played_sounds});
}

namespace {

class Scoring : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        set_up_colors();
        // fades is shared by the whole program and would otherwise still hold what an earlier test
        // left there.
        fades.clear();
    }
};

TEST_F(Scoring, ABallIsOutOnceItsRoundedDepthLeavesTheTunnel) {
    // Depth is rounded to the nearest whole, halves upward, and is out below 200 or above 600.
    // 0x00C78000 is 199.5 and counts as 200, still in; one bit less counts as 199. 0x02588000 is
    // 600.5 and counts as 601, out.
    const struct {
        fixed depth;
        int point;
    } cases[] = {{0x00C78000, 0}, {0x00C77FFF, 2}, {0x02587FFF, 0}, {0x02588000, 1}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.depth);
        fades.clear();
        objects[6].z = row.depth;
        EXPECT_EQ(check_points(), row.point);
        EXPECT_EQ(objects[6].z, row.point ? units(400) : row.depth);
        EXPECT_EQ(fades.empty(), row.point == 0);
    }
    EXPECT_EQ(played_sounds, Sounds{}) << "the sound option is off";
}

TEST_F(Scoring, TheSecondBallCountsOnlyInPlayAndAfterTheFirst) {
    objects[7].z = units(100);
    EXPECT_EQ(check_points(), POINT_NONE);

    add_second_ball();
    EXPECT_EQ(check_points(), POINT_PLAYER2);

    // Both balls are out at once, at opposite ends, and the first alone decides who gets the
    // point.
    objects[6].z = units(700);
    objects[7].z = units(100);
    EXPECT_EQ(check_points(), POINT_PLAYER1);
    EXPECT_EQ(check_points(), POINT_NONE) << "both were served again";
}

TEST_F(Scoring, APointSoundsAndThenFlashesTheGreensUpAndBack) {
    snd = D_SELECTED;
    const Colors normal = current_colors();
    Colors lit = normal;
    // At the top of the flash the whole green ramp, from entry 192 on, has the full green, while
    // the greys and yellows keep their colours.
    std::fill(lit.begin() + 192, lit.end(), Triple{0, 63, 0});

    objects[6].z = units(601);
    check_points();
    ASSERT_EQ(fades.size(), 2U);
    EXPECT_EQ(fades[0].sounds, Sounds{got_point});
    EXPECT_EQ(fades[0].colors, lit);
    EXPECT_EQ(current_colors(), normal);
    for (const Fade &fade : fades) EXPECT_EQ(fade.speed_and_range, (Triple{8, 192, 255}));
}

TEST_F(Scoring, AFastBallCanBeMetAndScoredInOneTick) {
    snd = D_SELECTED;
    // The tick takes the ball from 205 to 199, which is within the paddle's reach. The meeting
    // changes its speed but not its place, so check_points still finds it below 200.
    objects[6].z = units(205);
    objects[6].dz = units(-6);
    move_objects();
    EXPECT_EQ(check_points(), POINT_PLAYER2);
    EXPECT_EQ(played_sounds, (Sounds{hit_paddle, got_point}));
}

}  // namespace
