// The three sound effects. They are computed as the program loads.
#pragma once

#include <allegro.h>

extern const SAMPLE *const hit_wall;    // a knock
extern const SAMPLE *const hit_paddle;  // a falling tone
extern const SAMPLE *const got_point;   // a rising tone

// Starts the sound and returns at once. Does nothing while the sound option is off.
void play_sound(const SAMPLE *sound);
