#include "controls/setup_dialog.h"

#include <allegro.h>

#include <array>

namespace {

// In the order of input_func in drelo.cpp.
constexpr const char *input_names[] = {"Keyboard 1", "Keyboard 2", "Joystick 1", "Joystick 2",
                                       "CPU"};

// The rows of setup_dialog that hold a setting.
enum { P1_LIST = 4, P2_LIST, SOUND_BOX, TWO_BALLS_BOX, FRAMERATE_BOX, BALL_POSITION_BOX };

DIALOG row(DIALOG_PROC proc, int x, int y, int w, int h, int shortcut, int flags, int d1,
           const void *content) {
    // Allegro keeps texts and callbacks alike in a void *, and only reads them.
    void *dp = const_cast<void *>(content);
    return {proc, x, y, w, h, 0, 0, shortcut, flags, d1, 0, dp, nullptr, nullptr};
}

const void *const INPUT_LIST = reinterpret_cast<const void *>(input_getter);

// A list's d1 is its selected row. A check box's d1 of 1 puts the box before its label.
// clang-format off
const DIALOG setup_dialog[] = {
    //  proc                 x    y    w    h  key  flags       d1 dp
    row(d_shadow_box_proc,   0,   0, 312, 158,  0,  0,          0, nullptr),
    row(d_ctext_proc,      150,   8,   0,   0,  0,  0,          0, "Setup"),
    row(d_ctext_proc,       71,  25,   0,   0,  0,  0,          0, "P1 Input"),
    row(d_ctext_proc,       71,  85,   0,   0,  0,  0,          0, "P2 Input"),
    row(d_list_proc,        16,  35, 110,  45,  0,  D_EXIT,     0, INPUT_LIST),
    row(d_list_proc,        16,  95, 110,  45,  0,  D_EXIT,     1, INPUT_LIST),
    row(d_check_proc,      150,  35, 140,  15, 's', D_SELECTED, 1, "&Sound"),
    row(d_check_proc,      150,  55, 140,  15, 't', 0,          1, "&Two Balls"),
    row(d_check_proc,      150,  75, 140,  15, 'f', 0,          1, "&Framerate"),
    row(d_check_proc,      150,  95, 140,  15, 'p', 0,          1, "Ball &Position"),
    row(d_button_proc,     278, 135,  30,  20, 'o', D_EXIT,     0, "&OK"),
    row(nullptr,             0,   0,   0,   0,  0,  0,          0, nullptr),
};
// clang-format on

}  // namespace

void setup(int *p1_input, int *p2_input, int *snd, int *show_fps, int *show_ball_pos,
           int *two_balls) {
    auto dialog = std::to_array(setup_dialog);
    centre_dialog(dialog.data());
    set_dialog_color(dialog.data(), gui_fg_color, gui_bg_color);
    clear_bitmap(screen);
    do_dialog(dialog.data(), P1_LIST);

    *p1_input = dialog[P1_LIST].d1;
    *p2_input = dialog[P2_LIST].d1;
    *snd = dialog[SOUND_BOX].flags & D_SELECTED;
    *show_fps = dialog[FRAMERATE_BOX].flags & D_SELECTED;
    *show_ball_pos = dialog[BALL_POSITION_BOX].flags & D_SELECTED;
    *two_balls = dialog[TWO_BALLS_BOX].flags & D_SELECTED;
}

const char *input_getter(int index, int *list_size) {
    if (index >= 0) return input_names[index];
    *list_size = std::size(input_names);
    return nullptr;
}
