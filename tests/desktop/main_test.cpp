// The game's own main, run inside the test on a private display. Through the linker's --wrap the
// test answers the dialogs and keeps the timer callbacks to call by hand, so every tick and frame
// happens when it says.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "controls/setup_dialog.h"
#include "desktop.h"
#include "fixture.h"
#include "game/space.h"
#include "render/models.h"

// The counters of the code under test. run_main sets them before each run, which lets a test start
// the clock just short of its wrap.
extern std::atomic<std::int32_t> tick, frame_count, fps;

namespace {

// What a test arranges for one run of main.
struct Script {
    // The keys have to end by closing the dialog, because the real do_dialog runs until something
    // does.
    std::vector<int> setup_keys = {KEY_ENTER};
    std::function<void(int number)> on_tick;   // just after the devices are polled
    std::function<void(int number)> on_frame;  // just after the frame is shown
    bool safe_mode_fails = false;
    // These two fail a request of exactly this width or size. At 0 they are off: no bitmap has
    // that width, and malloc(0) may return null anyway.
    int failing_bitmap_width = 0;
    std::size_t failing_malloc_size = 0;
} script;

// What it then sees.
struct Record {
    std::map<long, void (*)()> timers;  // by period
    std::string events;                 // a T for each tick and an F for each frame
    Screenshot last_frame;
    std::vector<unsigned> seeds;
    bool joysticks_installed = false;
} record;

int count_events(char event) {
    return static_cast<int>(std::count(record.events.begin(), record.events.end(), event));
}

// Looks each pixel up in the palette in force at this moment. Allegro's palette components run
// from 0 to 63, so the colors in these tests are on that scale and not on 0 to 255.
Screenshot capture(BITMAP *frame) {
    Screenshot shot = {frame->w, frame->h, {}};
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            RGB color;
            get_color(getpixel(frame, x, y), &color);
            shot.pixels.push_back({color.r, color.g, color.b});
        }
    }
    return shot;
}

}  // namespace

extern "C" {

// With --wrap, the startup code's call to main lands in __wrap_main, and this name reaches the
// game's main. The decltype lines below give each real function the signature that its header
// declares.
int __real_main();
decltype(install_sound) __real_install_sound;
decltype(set_gfx_mode) __real_set_gfx_mode;
decltype(do_dialog) __real_do_dialog;
decltype(create_bitmap) __real_create_bitmap;
decltype(malloc) __real_malloc;
decltype(srand) __real_srand;
decltype(install_joystick) __real_install_joystick;
decltype(poll_joystick) __real_poll_joystick;
decltype(blit) __real_blit;

int __wrap_main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Allegro's ALSA driver leaks a few bytes, and the leak check is there for the game's own.
int __wrap_install_sound(int /*digi*/, int /*midi*/, const char *path) {
    return __real_install_sound(DIGI_NONE, MIDI_NONE, path);
}

// Swaps the driver instead of returning an error, so that Allegro's own failure path runs and
// leaves its own error text.
int __wrap_set_gfx_mode(int card, int w, int h, int virtual_w, int virtual_h) {
    if (card == GFX_SAFE && script.safe_mode_fails) card = GFX_XDGA2;  // which Xvfb lacks
    return __real_set_gfx_mode(card, w, h, virtual_w, virtual_h);
}

// Answers the mode dialog without showing it. The coordinates in the tests rest on this size: the
// bottom line of text is at 240 - 8 - 1 = 231.
int __wrap_gfx_mode_select(int *card, int *w, int *h) {
    *card = GFX_AUTODETECT_WINDOWED;
    *w = 320;
    *h = 240;
    return TRUE;
}

int __wrap_do_dialog(DIALOG *dialog, int focus) {
    // Fills the keyboard buffer before the dialog starts to read it. The scancode goes in the high
    // byte and the character in the low one: S is 19 << 8 | 115 = 4979.
    for (const int code : script.setup_keys) simulate_keypress(code << 8 | scancode_to_ascii(code));
    return __real_do_dialog(dialog, focus);
}

BITMAP *__wrap_create_bitmap(int w, int h) {
    return w == script.failing_bitmap_width ? nullptr : __real_create_bitmap(w, h);
}

void *__wrap_malloc(std::size_t size) {
    return size == script.failing_malloc_size ? nullptr : __real_malloc(size);
}

// Keeps the callback and starts no timer, so time stands still until a test calls it. A second
// callback with the same period would replace the first.
int __wrap_install_int_ex(void (*callback)(), long period) {
    record.timers[period] = callback;
    return 0;
}

void __wrap_srand(unsigned seed) {
    record.seeds.push_back(seed);
    __real_srand(seed);
}

int __wrap_install_joystick(int type) {
    record.joysticks_installed = type == JOY_TYPE_AUTODETECT;
    return __real_install_joystick(type);
}

int __wrap_poll_joystick() {
    // The real poll comes first, or it would overwrite the stick positions that on_tick sets.
    const int result = __real_poll_joystick();
    // Added before the count is taken, so the first tick is number 1.
    record.events += 'T';
    script.on_tick(count_events('T'));
    return result;
}

void __wrap_blit(BITMAP *from, BITMAP *to, int from_x, int from_y, int x, int y, int w, int h) {
    __real_blit(from, to, from_x, from_y, x, y, w, h);
    record.events += 'F';
    record.last_frame = capture(to);
    // Ends a run whose script never gets it to quit, which would otherwise hang the test.
    if (count_events('F') > 100) throw std::runtime_error("no end in sight: " + record.events);
    script.on_frame(count_events('F'));
}

}  // extern "C"

namespace {

// Allegro's timer periods are in 1193181ths of a second.
void let_ticks_fall_due(int ticks) {
    // at() throws if no timer was installed with this period. 1193181 / 19886 is about 60 ticks a
    // second.
    for (int i = 0; i < ticks; ++i) record.timers.at(19886)();
}

void let_a_second_end() {
    record.timers.at(1193181)();
}

void press_esc() {
    // Any nonzero value counts as held. It is set from on_tick, after the poll, so that the same
    // tick sees it.
    key[KEY_ESC] = -1;
}

bool text_yellow(Pixel p) {
    return p.red == 62 && p.green == 62 && p.blue == 0;
}

bool grid_green(Pixel p) {
    return p.red == 0 && p.green == 14 && p.blue == 0;
}

// Gives every test a display of its own and a way to run main from a clean start, more than once
// if need be. The script holds for all the runs of a test, while the record covers only the
// latest.
class Main : public testing::Test {
protected:
    void SetUp() override {
        // Unless a test says otherwise: one tick to a frame, and Esc in the first.
        script = {};
        script.on_frame = [](int) { let_ticks_fall_due(1); };
        script.on_tick = [](int) { press_esc(); };
    }

    void TearDown() override {
        // Runs before the desktop member is destroyed, so Allegro leaves the display while its
        // server is still there.
        allegro_exit();
    }

    static int run_main(std::int32_t first_tick = 0) {
        // An earlier run in the same test may have left Allegro up, and main expects to start from
        // nothing.
        allegro_exit();
        reset_game();
        record = {};
        tick = first_tick;
        frame_count = fps = 0;
        return __real_main();
    }

    // The message is a regular expression, searched for in what the run wrote to standard error.
    // The failure has to come before the first tick or frame and leave the screen back in text
    // mode.
    static void expect_failure_with(const std::string &message) {
        testing::internal::CaptureStderr();
        const int status = run_main();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::ContainsRegex(message));
        EXPECT_EQ(status, 1);
        EXPECT_EQ(gfx_driver, nullptr) << "not in text mode";
        EXPECT_EQ(record.events, "");
    }

    Desktop desktop;
};

TEST_F(Main, ReadiesTheDevicesAndSeedsTheServesFromTheClock) {
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(run_main(), 0);
    EXPECT_TRUE(record.joysticks_installed);
    EXPECT_TRUE(keyboard_needs_poll()) << "keys can change in the middle of a tick";
    ASSERT_EQ(record.seeds.size(), 1U);
    // The second may change during the run, so the seed only has to lie between two readings of
    // the clock.
    EXPECT_GE(record.seeds[0], before);
    EXPECT_LE(record.seeds[0], std::time(nullptr));
}

// persp_project uses the viewport that main left set. The mouth is 200 units to each side at a
// depth of 200, and its corners have to land on 0, 0 and 320, 240.
TEST_F(Main, ProjectsTheTunnelsMouthOntoTheWholeScreen) {
    ASSERT_EQ(run_main(), 0);
    fixed left = 0, top = 0, right = 0, bottom = 0;
    persp_project(units(-200), units(-200), units(200), &left, &top);
    persp_project(units(200), units(200), units(200), &right, &bottom);
    EXPECT_EQ((std::array{left, top, right, bottom}), (std::array{0, 0, units(320), units(240)}));
}

// Frame 1 makes no tick due, so frame 2 follows at once. Frame 2 makes three due and tick 2 adds
// one, which gives four in a row. Esc comes in tick 5, yet ticks 6 and 7, already due, still run,
// and a last frame is shown.
TEST_F(Main, CatchesUpBeforeEachFrameAndBeforeQuittingEvenAsTheClockWrapsRound) {
    script.on_frame = [](int frame) { let_ticks_fall_due(frame == 1 ? 0 : 3); };
    script.on_tick = [](int number) {
        if (number == 2) let_ticks_fall_due(1);
        if (number == 5) press_esc();
    };
    // From the maximum less 1, the second tick overflows the counter; from -2, the second tick
    // brings it to zero.
    for (const std::int32_t first_tick : {0, std::numeric_limits<std::int32_t>::max() - 1, -2}) {
        EXPECT_EQ(run_main(first_tick), 0);
        EXPECT_EQ(record.events, "FFTTTTFTTTF") << "from " << first_tick;
    }
}

// The ball starts each tick a hair short of the middle. Two moves of 300 end at 699.99, past the
// far end, and one of -300 ends at 99.99, past the near end, so the score is 2 to 1. From tick 4
// on it rests 0.01 before the middle, which shows as -1 because the readout rounds down.
TEST_F(Main, ShowsTheScoresTheFrameRateAndTheFirstBallsDepth) {
    script.setup_keys = {KEY_T, KEY_F, KEY_P, KEY_O};
    script.on_frame = [](int frame) {
        // Two frames in the first second and three in the next. This one is not counted yet.
        if (frame == 3 || frame == 6) let_a_second_end();
        let_ticks_fall_due(1);
    };
    script.on_tick = [](int number) {
        // Out at the far end twice and at the near end once, each time by this tick's move.
        OBJECT &ball = objects[6];
        ball.z = units(399.99);
        ball.dz = number <= 2 ? units(300) : number == 3 ? units(-300) : 0;
        if (number == 6) press_esc();
    };
    ASSERT_EQ(run_main(), 0);
    EXPECT_EQ(num_objects, 8);
    EXPECT_TRUE(record.last_frame.shows("2 ", text_yellow, 1, 1));
    // Characters are 8 pixels wide, so two of them start 16 short of the right margin, and the
    // nine of the ball's readout start 72 short.
    EXPECT_TRUE(record.last_frame.shows(" 1", text_yellow, 319 - 16, 1));
    EXPECT_TRUE(record.last_frame.shows("FPS: 3 ", text_yellow, 1, 231));
    EXPECT_TRUE(record.last_frame.shows("Ball:  -1", text_yellow, 319 - 72, 231));
    EXPECT_GT(record.last_frame.share(grid_green, {1, 231, 48, 8}), 0)
        << "the text hides the floor";
}

TEST_F(Main, ShowsOneReadoutWithoutTheOther) {
    for (const int box : {KEY_F, KEY_P}) {
        script.setup_keys = {box, KEY_O};
        ASSERT_EQ(run_main(), 0);
        // Comparing with the box checks both that the chosen readout is there and that the other
        // is not. No second ends in these runs, so the rate stays 0.
        EXPECT_EQ(record.last_frame.shows("FPS: 0", text_yellow, 1, 231), box == KEY_F);
        EXPECT_EQ(record.last_frame.shows("Ball:", text_yellow, 319 - 72, 231), box == KEY_P);
    }
}

TEST_F(Main, MovesAPaddleInTheSameTickByTheMethodInTheChosenRow) {
    // Each method asks for something else. The computer heads for the middle of the tunnel,
    // and the paddles stand on opposite sides of it.
    script.on_tick = [](int) {
        // All the devices ask at once, each for its own direction, so a paddle that listens to the
        // wrong one moves the wrong way.
        key[KEY_LEFT] = -1;
        key[KEY_D] = -1;
        joy[0].stick[0].axis[1].d1 = joy[1].stick[0].axis[1].d2 = -1;
        objects[0].x = objects[0].y = units(-10);
        objects[1].x = objects[1].y = units(10);
        press_esc();
    };
    const struct {
        const char *name;
        // 6554 is a tenth of a unit in fixed, 65536 / 10 rounded. The run has a single tick, so
        // this is the whole move.
        fixed x, y;  // the near paddle's step
        int sign;    // and what turns it into the far paddle's
    } rows[] = {{"Keyboard 1", -6554, 0, 1},
                {"Keyboard 2", 6554, 0, 1},
                {"Joystick 1", 0, -6554, 1},
                {"Joystick 2", 0, 6554, 1},
                {"CPU", 6554, 6554, -1}};
    for (int row = 0; row < 5; ++row) {
        // The far paddle takes the next row, wrapping from the last to the first, so each method
        // gets a turn on both paddles.
        const int other_row = (row + 1) % 5;
        script.setup_keys.assign(row, KEY_DOWN);
        // Home is needed because the second list opens on its second row, not on its first.
        script.setup_keys.insert(script.setup_keys.end(), {KEY_TAB, KEY_HOME});
        script.setup_keys.insert(script.setup_keys.end(), other_row, KEY_DOWN);
        script.setup_keys.push_back(KEY_ENTER);
        ASSERT_EQ(run_main(), 0);
        EXPECT_STREQ(input_getter(row, nullptr), rows[row].name);
        const auto &near = rows[row];
        const auto &far = rows[other_row];
        EXPECT_EQ(objects[0].x - units(-10), near.x) << near.name;
        EXPECT_EQ(objects[0].y - units(-10), near.y) << near.name;
        EXPECT_EQ(objects[1].x - units(10), far.sign * far.x) << far.name;
        EXPECT_EQ(objects[1].y - units(10), far.sign * far.y) << far.name;
    }
}

// A ticked box gives 2 and a clear one 0. Sound starts ticked, so S clears it, and pressing T
// twice leaves the second ball off. Esc keeps the changes just as OK does.
TEST_F(Main, TheSetupGivesItsSettingsAsTheyStandHoweverItIsClosed) {
    // Player 1, player 2, sound, frame rate, ball position, two balls.
    using Settings = std::array<int, 6>;
    const struct {
        std::vector<int> keys;
        Settings settings;
    } cases[] = {
        {{KEY_END, KEY_TAB, KEY_DOWN, KEY_ESC}, {4, 2, 2, 0, 0, 0}},
        {{KEY_ENTER}, {0, 1, 2, 0, 0, 0}},
        {{KEY_S, KEY_O}, {0, 1, 0, 0, 0, 0}},
        {{KEY_T, KEY_ESC}, {0, 1, 2, 0, 0, 2}},
        {{KEY_F, KEY_SPACE}, {0, 1, 2, 2, 0, 0}},
        {{KEY_P, KEY_T, KEY_T, KEY_O}, {0, 1, 2, 0, 2, 0}},
    };
    // setup is called here without main, so the test has to bring up what the dialog needs.
    ASSERT_EQ(allegro_init(), 0);
    install_keyboard();
    install_mouse();
    install_timer();
    ASSERT_EQ(set_gfx_mode(GFX_SAFE, 320, 200, 0, 0), 0);
    for (const auto &row : cases) {
        script.setup_keys = row.keys;
        // No setting can be -1, so one that setup leaves unwritten shows up.
        Settings got = {-1, -1, -1, -1, -1, -1};
        auto &[p1, p2, sound, frame_rate, ball_position, second_ball] = got;
        setup(&p1, &p2, &sound, &frame_rate, &ball_position, &second_ball);
        EXPECT_EQ(got, row.settings);
    }
}

TEST_F(Main, ReportsThatThereIsNoModeForTheDialogs) {
    script.safe_mode_fails = true;
    expect_failure_with("Error setting graphics mode\n[^\n]+\n$");
}

// Each row makes one request fail and leaves the other limit at 0. The counts are those of a scene
// with one ball, 44 vertices and 31 faces, and have to follow any change to the models, or the
// size matches nothing and main does not fail.
TEST_F(Main, ReportsAnyAllocationThatFails) {
    const struct {
        const char *what;
        int bitmap_width;
        std::size_t malloc_size;
    } cases[] = {{"the wall texture", 16, 0},
                 {"the back buffer", 320, 0},
                 {"the vertices", 0, 44 * sizeof(VERTEX)},
                 {"the faces", 0, 31 * sizeof(FACE)}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        script.failing_bitmap_width = row.bitmap_width;
        script.failing_malloc_size = row.malloc_size;
        expect_failure_with("Not enough memory[^\n]*\n$");
    }
}

}  // namespace
