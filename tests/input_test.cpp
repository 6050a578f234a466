/*
 * Checks how held keys and joystick directions become words of direction bits. The tests write
 * straight into Allegro's key and joy arrays, so no driver is needed, and then read all four
 * devices at once to catch a bit that turns up in the wrong word.
 */
#include "controls/input.h"

#include "fixture.h"

namespace {

// The words of the two keyboards and the two joysticks, in that order.
using Words = std::array<int, 4>;

Words read_devices(int player) {
    return {input_keyboard1(player), input_keyboard2(player), input_joystick1(player),
            input_joystick2(player)};
}

TEST(Input, EachKeySetsItsOwnBitOfItsOwnKeyboard) {
    const struct {
        std::vector<int> held;
        int keyboard1, keyboard2;
    } cases[] = {
        {{KEY_LEFT, KEY_S}, 1, 8},
        {{KEY_RIGHT, KEY_W}, 2, 4},
        {{KEY_UP, KEY_D}, 4, 2},
        {{KEY_DOWN, KEY_A}, 8, 1},
        {{KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}, 15, 0},
        {{KEY_W, KEY_D, KEY_LSHIFT}, 0, 6},
        {{KEY_4_PAD, KEY_6_PAD, KEY_8_PAD, KEY_2_PAD, KEY_ESC}, 0, 0},
    };
    for (const auto &row : cases) {
        for (const int code : row.held) key[code] = -1;
        // The words must be the same whichever player asks.
        for (const int player : {0, 1}) {
            EXPECT_EQ(read_devices(player), (Words{row.keyboard1, row.keyboard2, 0, 0}))
                << testing::PrintToString(row.held);
        }
        // No fixture resets these arrays, so a key left down would spoil the next row.
        for (const int code : row.held) key[code] = 0;
    }
}

TEST(Input, EachJoystickIsReadByTheDirectionsOfItsFirstStick) {
    for (const int joystick : {0, 1}) {
        auto &axis = joy[joystick].stick[0].axis;
        const struct {
            int &flag;
            int word;
        } cases[] = {
            {axis[0].d1, 1}, {axis[0].d2, 2},  {axis[1].d1, 4},
            {axis[1].d2, 8}, {axis[0].pos, 0}, {joy[joystick].stick[1].axis[0].d1, 0},
        };
        for (const auto &row : cases) {
            Words expected = {};
            // The joysticks' words come third and fourth.
            expected[2 + joystick] = row.word;
            row.flag = -1;
            for (const int player : {0, 1}) EXPECT_EQ(read_devices(player), expected);
            row.flag = 0;
        }
    }
}

}  // namespace
