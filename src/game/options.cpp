/*
 * Holds the option flags, both off until start-up code writes them.
 */
#include "game/options.h"

int snd = 0;
int two_balls = 0;
