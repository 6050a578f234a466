#pragma once

// Sets the player's paddle's velocity for this tick from a control word, and holds the paddle
// inside the court. The move itself is left to move_objects.
void handle_input(int player, int control);
