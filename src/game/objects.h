// The object table: where everything is and how it moves. The controls steer the paddles in it,
// the rules move it on, and the renderer reads it.
#pragma once

#include <allegro.h>

#include <span>

struct VERTEX;
struct FACE;

// Angles count 256 to the full turn. Velocities and spins are per logic tick.
struct OBJECT {
    const VERTEX *vertices;
    const FACE *faces;
    int num_vertices;
    int num_faces;
    fixed x, y, z;
    fixed rx, ry, rz;
    fixed dx, dy, dz;
    fixed drx, dry, drz;
};

// Indices into objects. A player's number is that of their paddle; 2 to 5 are the walls.
constexpr int PLAYER1 = 0;
constexpr int PLAYER2 = 1;
constexpr int FIRST_BALL = 6;
constexpr int SECOND_BALL = 7;

extern OBJECT objects[8];

// How many entries are moved and drawn: 7, or 8 with the second ball.
extern int num_objects;

std::span<OBJECT> live_objects();
std::span<OBJECT> balls_in_play();

// Serves every ball in play from the middle of the tunnel, drawing on rand. Nothing else changes.
void reset_ball();
