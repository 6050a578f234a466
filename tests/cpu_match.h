#pragma once

#include "controls/cpu_player.h"
#include "controls/steering.h"
#include "game/motion.h"
#include "game/objects.h"
#include "game/scoring.h"

// A logic tick of a match between two computer players. Returns who scored.
inline int play_cpu_tick() {
    for (const int player : {PLAYER1, PLAYER2}) handle_input(player, input_cpu(player));
    move_objects();
    return check_points();
}
