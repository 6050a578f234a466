// The tunnel's measurements, in 16.16 fixed point. They are taken from where the players sit:
// z counts into the screen, while x and y start at its centre and grow the way pixels do.
#pragma once

#include <allegro.h>

// Rounds as ftofix does, but can be used in a constant.
constexpr fixed units(double value) {
    return static_cast<fixed>(value * 65536 + (value < 0 ? -0.5 : 0.5));
}

constexpr fixed TUNNEL_HALF_WIDTH = units(200);
constexpr fixed NEAR_DEPTH = units(200);   // player 1's end
constexpr fixed SERVE_DEPTH = units(400);  // the middle
constexpr fixed FAR_DEPTH = units(600);    // player 2's end

constexpr fixed PADDLE_HALF_SIZE = units(50);

// How far the centre of a paddle or a ball may go from the tunnel's axis, in x and in y.
// A paddle that stands there touches the wall with its edge.
constexpr fixed COURT_LIMIT = TUNNEL_HALF_WIDTH - PADDLE_HALF_SIZE;
