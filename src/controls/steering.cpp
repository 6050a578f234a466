#include "controls/steering.h"

#include <algorithm>

#include "controls/input.h"
#include "game/objects.h"
#include "game/space.h"

namespace {

constexpr fixed PADDLE_ACCEL = units(0.1);      // per tick, each tick
constexpr fixed PADDLE_FRICTION = units(0.05);  // per tick, each tick
constexpr fixed PADDLE_MAX_SPEED = units(3);    // per tick; the last push may go a little over

void steer_axis(fixed &position, fixed &speed, bool toward_low, bool toward_high) {
    if (toward_low && speed > -PADDLE_MAX_SPEED) speed -= PADDLE_ACCEL;
    if (toward_high && speed < PADDLE_MAX_SPEED) speed += PADDLE_ACCEL;
    if (!toward_low && !toward_high) speed -= std::clamp(speed, -PADDLE_FRICTION, PADDLE_FRICTION);

    // This comes before the tick's move, so a paddle can overshoot for one tick.
    const fixed rounded = itofix(fixtoi(position));
    if (rounded < -COURT_LIMIT || rounded > COURT_LIMIT) {
        position = std::clamp(position, -COURT_LIMIT, COURT_LIMIT);
        speed = 0;
    }
}

}  // namespace

void handle_input(int player, int control) {
    OBJECT &bat = objects[player];
    steer_axis(bat.x, bat.dx, control & INPUT_LEFT, control & INPUT_RIGHT);
    steer_axis(bat.y, bat.dy, control & INPUT_UP, control & INPUT_DOWN);
}
