#include "game/scoring.h"

#include "game/objects.h"
#include "game/palette.h"
#include "game/sounds.h"
#include "game/space.h"

namespace {

constexpr int FADE_SPEED = 8;  // of Allegro's 1 to 64: a fade takes 16 retraces at 70 Hz

int find_point() {
    for (const OBJECT &ball : balls_in_play()) {
        // Rounded, so a ball is in play until it is half a unit past an end.
        const fixed depth = itofix(fixtoi(ball.z));
        if (depth < NEAR_DEPTH) return POINT_PLAYER2;
        if (depth > FAR_DEPTH) return POINT_PLAYER1;
    }
    return POINT_NONE;
}

void flash_greens() {
    constexpr int LAST_GREEN = PAL_SIZE - 1;
    PALETTE normal;
    PALETTE lit;
    get_palette(normal);
    get_palette(lit);
    for (int i = GREEN_RAMP; i <= LAST_GREEN; ++i) lit[i].g = 63;
    fade_from_range(normal, lit, FADE_SPEED, GREEN_RAMP, LAST_GREEN);
    fade_from_range(lit, normal, FADE_SPEED, GREEN_RAMP, LAST_GREEN);
}

}  // namespace

int check_points() {
    const int point = find_point();
    if (point != POINT_NONE) {
        play_sound(got_point);
        flash_greens();
        reset_ball();
    }
    return point;
}
