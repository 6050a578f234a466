// Whoever drives a paddle, a tick's input comes down to one control word: any mix of these bits.
#pragma once

// Directions on the screen, the same for both players.
constexpr int INPUT_LEFT = 1;
constexpr int INPUT_RIGHT = 2;
constexpr int INPUT_UP = 4;
constexpr int INPUT_DOWN = 8;

// Gives the control word for PLAYER1 or PLAYER2. It changes nothing and remembers nothing.
using INPUT_METHOD = int (*)(int player);

int control_word(bool left, bool right, bool up, bool down);

// The devices, as of the last poll_keyboard and poll_joystick. A missing joystick gives 0.
int input_keyboard1(int player);  // the arrow keys
int input_keyboard2(int player);  // A, D, W and S
int input_joystick1(int player);
int input_joystick2(int player);
