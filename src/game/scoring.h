#pragma once

constexpr int POINT_NONE = 0;
constexpr int POINT_PLAYER1 = 1;
constexpr int POINT_PLAYER2 = 2;

// Says who has scored, if a ball has left the tunnel. On a point it plays the sound, blocks for
// about half a second while the walls flash, and serves again. At most one point per call.
int check_points();
