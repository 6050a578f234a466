#pragma once

// Runs the setup dialog on the current screen and, however it is closed, writes all six settings
// as they then stand. An input is a row of the lists, 0 to 4; an option is 0 or D_SELECTED.
void setup(int *p1_input, int *p2_input, int *snd, int *show_fps, int *show_ball_pos,
           int *two_balls);

// Allegro's callback for both lists: the name in a row, or for a negative index their number.
const char *input_getter(int index, int *list_size);
