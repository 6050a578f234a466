#include "game/objects.h"

#include <cstdlib>

#include "game/options.h"
#include "game/space.h"
#include "render/models.h"

namespace {

constexpr fixed QUARTER_TURN = units(64);

template <int VERTICES, int FACES>
constexpr OBJECT at_rest(const VERTEX (&vertices)[VERTICES], const FACE (&faces)[FACES], fixed x,
                         fixed y, fixed z, fixed rx = 0, fixed ry = 0) {
    return {vertices, faces, VERTICES, FACES, x, y, z, rx, ry, 0, 0, 0, 0, 0, 0, 0};
}

// A whole number of units, from lowest to highest inclusive.
fixed random_units(int lowest, int highest) {
    return itofix(lowest + std::rand() % (highest - lowest + 1));
}

void serve(OBJECT &served) {
    served.rx = served.ry = served.rz = 0;
    served.drx = served.dry = served.drz = 0;
    served.x = random_units(-100, 99);
    served.y = random_units(-100, 99);
    // The 1 is a 65536th of a unit. A serve drifts right and down, never left or up.
    served.dx = random_units(0, 2) + 1;
    served.dy = random_units(0, 2) + 1;
    served.z = SERVE_DEPTH;
    if (two_balls) served.z += random_units(-10, 9);
    served.dz = itofix(std::rand() % 2 == 1 ? 1 : -1);
}

}  // namespace

constinit OBJECT objects[] = {
    at_rest(paddle, paddle_faces, 0, 0, NEAR_DEPTH),
    at_rest(paddle, paddle_faces, 0, 0, FAR_DEPTH),
    // The floor, the ceiling, the left wall and the right wall.
    at_rest(wall, wall_faces, 0, TUNNEL_HALF_WIDTH, SERVE_DEPTH, QUARTER_TURN, 0),
    at_rest(wall, wall_faces, 0, -TUNNEL_HALF_WIDTH, SERVE_DEPTH, QUARTER_TURN, 0),
    at_rest(wall, wall_faces, -TUNNEL_HALF_WIDTH, 0, SERVE_DEPTH, 0, QUARTER_TURN),
    at_rest(wall, wall_faces, TUNNEL_HALF_WIDTH, 0, SERVE_DEPTH, 0, QUARTER_TURN),
    at_rest(ball, ball_faces, 0, 0, SERVE_DEPTH),
    at_rest(ball, ball_faces, 0, 0, SERVE_DEPTH),
};

int num_objects = 7;

std::span<OBJECT> live_objects() {
    return std::span(objects).first(num_objects);
}

std::span<OBJECT> balls_in_play() {
    return std::span(objects).subspan(FIRST_BALL, two_balls ? 2 : 1);
}

void reset_ball() {
    for (OBJECT &served : balls_in_play()) serve(served);

    // The second ball has drawn a direction like the first, but one ball goes to each player.
    if (two_balls) objects[SECOND_BALL].dz = -objects[FIRST_BALL].dz;
}
