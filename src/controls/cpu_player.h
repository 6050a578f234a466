#pragma once

// The computer's INPUT_METHOD. It heads for where a ball is now, not for where it will arrive,
// which is why it can be beaten.
int input_cpu(int player);
