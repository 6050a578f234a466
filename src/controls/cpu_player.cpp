#include "controls/cpu_player.h"

#include "controls/input.h"
#include "game/objects.h"
#include "game/space.h"

namespace {

// The computer is slow off the mark: it lets a return travel 50 units before going after it.
constexpr fixed CPU_WATCH_NEAR = FAR_DEPTH - units(50);  // for player 1
constexpr fixed CPU_WATCH_FAR = NEAR_DEPTH + units(50);  // for player 2

bool approaches(int player, const OBJECT &ball) {
    return player == PLAYER1 ? ball.dz < 0 : ball.dz > 0;
}

bool recedes(int player, const OBJECT &ball) {
    return player == PLAYER1 ? ball.dz > 0 : ball.dz < 0;
}

bool is_nearer(int player, const OBJECT &ball, const OBJECT &other) {
    return player == PLAYER1 ? ball.z < other.z : ball.z > other.z;
}

bool is_far_off(int player, const OBJECT &ball) {
    return player == PLAYER1 ? ball.z > CPU_WATCH_NEAR : ball.z < CPU_WATCH_FAR;
}

// The second ball counts even when it is not in play. It then rests in the middle of the tunnel,
// and draws the paddle back to the centre while the real ball is in the other half.
const OBJECT &choose_target(int player) {
    const OBJECT &first = objects[FIRST_BALL];
    const OBJECT &second = objects[SECOND_BALL];
    if (approaches(player, first) && recedes(player, second)) return first;
    if (approaches(player, second) && recedes(player, first)) return second;
    return is_nearer(player, first, second) ? first : second;
}

}  // namespace

int input_cpu(int player) {
    const OBJECT &target = choose_target(player);
    if (recedes(player, target) || is_far_off(player, target)) return 0;

    const OBJECT &bat = objects[player];
    const fixed across = target.x - bat.x;
    const fixed down = target.y - bat.y;
    return control_word((across < 0), (across > 0), (down < 0), (down > 0));
}
