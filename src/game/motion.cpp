#include "game/motion.h"

#include <cstdlib>

#include "game/objects.h"
#include "game/sounds.h"
#include "game/space.h"

namespace {

constexpr fixed PADDLE_REACH = units(5);     // in front of the paddle's centre
constexpr fixed BALL_SPEEDUP = units(1.05);  // a factor on the depth speed, at each return
constexpr fixed PADDLE_PUSH = units(1.25);   // a ball gains the extra quarter of a paddle's speed

void advance(OBJECT &object) {
    object.x += object.dx;
    object.y += object.dy;
    object.z += object.dz;
    object.rx += object.drx;
    object.ry += object.dry;
    object.rz += object.drz;
}

// Only the speed turns. A ball that a paddle pushes outward while it is past the limit is caught
// there, and rattles along the side.
void bounce_axis(fixed position, fixed &speed) {
    if (std::abs(position) <= COURT_LIMIT) return;
    play_sound(hit_wall);
    speed = -speed;
}

// The ball's direction does not matter, nor how far behind the paddle it is, so a paddle that
// slides onto a ball meets it on tick after tick.
bool paddle_meets(int player, const OBJECT &ball) {
    const OBJECT &bat = objects[player];
    const bool in_reach =
        player == PLAYER1 ? ball.z < bat.z + PADDLE_REACH : ball.z > bat.z - PADDLE_REACH;
    return in_reach && std::abs(ball.x - bat.x) < PADDLE_HALF_SIZE &&
           std::abs(ball.y - bat.y) < PADDLE_HALF_SIZE;
}

fixed push_from(fixed paddle_speed) {
    return fixmul(paddle_speed, PADDLE_PUSH) - paddle_speed;
}

void return_ball(const OBJECT &bat, OBJECT &ball) {
    play_sound(hit_paddle);
    ball.dz = -fixmul(ball.dz, BALL_SPEEDUP);
    ball.dx += push_from(bat.dx);
    ball.dy += push_from(bat.dy);
}

}  // namespace

void move_objects() {
    for (OBJECT &object : live_objects()) advance(object);

    for (OBJECT &ball : balls_in_play()) {
        bounce_axis(ball.x, ball.dx);
        bounce_axis(ball.y, ball.dy);
        for (const int player : {PLAYER1, PLAYER2}) {
            if (paddle_meets(player, ball)) return_ball(objects[player], ball);
        }
    }
}
