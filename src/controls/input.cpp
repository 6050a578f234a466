/*
 * Samples Allegro's key and joy arrays without polling them, and packs the four directions found
 * there into bits through one shared function.
 */
#include "controls/input.h"

#include <allegro.h>

namespace {

int read_joystick(const JOYSTICK_INFO &joystick) {
    // An axis's d1 and d2 are its on/off states, d1 being left or up.
    const JOYSTICK_AXIS_INFO &horizontal = joystick.stick[0].axis[0];
    const JOYSTICK_AXIS_INFO &vertical = joystick.stick[0].axis[1];
    return control_word(horizontal.d1, horizontal.d2, vertical.d1, vertical.d2);
}

}  // namespace

// Opposites do not cancel here: left with right gives 1 | 2 = 3.
int control_word(bool left, bool right, bool up, bool down) {
    int control = 0;
    if (left) control |= INPUT_LEFT;
    if (right) control |= INPUT_RIGHT;
    if (up) control |= INPUT_UP;
    if (down) control |= INPUT_DOWN;
    return control;
}

int input_keyboard1(int /*player*/) {
    return control_word(key[KEY_LEFT], key[KEY_RIGHT], key[KEY_UP], key[KEY_DOWN]);
}

int input_keyboard2(int /*player*/) {
    return control_word(key[KEY_A], key[KEY_D], key[KEY_W], key[KEY_S]);
}

int input_joystick1(int /*player*/) {
    return read_joystick(joy[0]);
}

int input_joystick2(int /*player*/) {
    return read_joystick(joy[1]);
}
