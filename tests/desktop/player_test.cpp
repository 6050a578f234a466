// The shipped executable, as a player meets it: keys and clicks go in; the screen, the sound and
// the exit status come out. The serve is seeded from the clock, so everything here holds for any
// serve.

#include <allegro.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "compositor.h"
#include "desktop.h"

namespace {

using View = const Screenshot &;

// Back from the screen's 8 bits to the palette's 6.
int level(int component) {
    return (component * 63 + 127) / 255;
}

bool black(Pixel p) {
    return p.red == 0 && p.green == 0 && p.blue == 0;
}

bool grey(Pixel p) {
    return p.red > 0 && p.red == p.green && p.red == p.blue;
}

bool yellow(Pixel p) {
    return p.red > 0 && p.red == p.green && p.blue == 0;
}

bool resting_green(Pixel p) {
    return p.red == 0 && p.blue == 0 && level(p.green) == 14;
}

bool flashing_green(Pixel p) {
    return p.red == 0 && p.blue == 0 && level(p.green) > 20;
}

// Places in the setup dialog.
struct Control {
    Area focus_dots;  // dotted while it has the focus
    Area face;        // black while it is pressed
};
constexpr Control PLAYER2_CPU = {{24, 117, 100, 1}, {60, 152, 40, 4}};
constexpr Control OK_BUTTON = {{285, 157, 20, 1}, {285, 159, 20, 2}};
constexpr Area INSIDE_BALL_POSITION_BOX = {156, 121, 4, 4};

// Places in a 320 by 200 game.
constexpr Area FLOOR = {0, 150, 320, 40};
constexpr Area BELOW_SCORES = {0, 10, 320, 190};
constexpr Area READOUTS = {0, 191, 320, 8};
constexpr Area NEAR_PADDLE_CENTRED = {120, 76, 80, 48};
constexpr Area NEAR_PADDLE_TOP_LEFT = {0, 0, 78, 48};
constexpr Area FAR_PADDLE_CENTRED = {148, 93, 24, 14};
constexpr Area FAR_PADDLE_BOTTOM_RIGHT = {188, 118, 24, 14};

// Places in a 640 by 480 game.
constexpr Area BETWEEN_TEXTS_640 = {0, 10, 640, 460};
constexpr Area NEAR_PADDLE_TOP_LEFT_640 = {0, 0, 156, 116};
constexpr Area FAR_PADDLE_CENTRED_640 = {296, 222, 48, 36};

// Places in a game that is scaled up to the whole desktop.
constexpr Area NEAR_PADDLE_CENTRED_FULL = {300, 228, 200, 144};
constexpr Area NEAR_PADDLE_TOP_LEFT_FULL = {0, 0, 195, 144};
constexpr Area FAR_PADDLE_BOTTOM_RIGHT_FULL = {470, 354, 60, 42};

bool has_paddle(View view, Area area) {
    return view.share(grey, area) > 0.7;
}

bool has_grid(View view, Ink ink) {
    return view.share(ink, FLOOR) > 0.05;
}

bool has_a_point(View view) {
    for (char digit = '1'; digit <= '9'; ++digit) {
        const std::string score = {digit};
        if (view.shows(score, yellow, 1, 1) || view.shows(score, yellow, 311, 1)) return true;
    }
    return false;
}

void require(bool fact, const std::string &what) {
    if (!fact) throw std::runtime_error("waited in vain for " + what);
}

class Player : public testing::Test {
protected:
    void SetUp() override {
        // For its font.
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, std::atexit), 0);
    }

    void TearDown() override {
        if (!HasFailure() || !game) return;
        const auto picture = desktop.directory / "screenshot.ppm";
        desktop.screenshot().save_as_ppm(picture);
        std::cout << "The screen: " << picture << "\nThe game's output:\n"
                  << game->output() << game->errors();
    }

    void launch() {
        game = std::make_unique<Process>(std::vector<std::string>{DRELO_EXECUTABLE},
                                         desktop.directory / "drelo");
    }

    // Ends the test if it never comes.
    void see(const std::string &what, const std::function<bool(View)> &is_there) {
        const bool settled = eventually([&] {
            // Allegro now and then misses a lone mouse event, and catches up at the next one.
            desktop.jiggle_pointer();
            return game->exit_status() || is_there(desktop.screenshot());
        });
        require(settled && !game->exit_status(), what);
    }

    int exit_status() {
        require(eventually([&] { return game->exit_status().has_value(); }), "the game to end");
        return game->exit_status().value_or(-1);
    }

    // A dialog polls the mouse, so each step of a click has to be seen to arrive.
    void click_on(const Control &control) {
        // In a new window Allegro at first adds up the pointer's moves and warps it about, and does
        // not see where it comes in. So a pointer that only ever jumps in from outside cannot give
        // the control the focus until that is over, and then it is exactly where it was sent.
        see("the focus", [&](View view) {
            desktop.move_pointer(Desktop::WIDTH - 1, Desktop::HEIGHT - 1);
            desktop.move_pointer(control.face.x + control.face.width, control.face.y);
            return view.share(black, control.focus_dots) > 0.3;
        });
        desktop.set_button(true);
        see("the click", [&](View view) { return view.share(black, control.face) > 0.9; });
        desktop.set_button(false);
    }

    void reach_mode_dialog() {
        launch();
        see("the mode dialog",
            [](View view) { return view.shows("Graphics Mode", black, 107, 28); });
    }

    // By default the keys pick "Auto windowed" at 320 by 200.
    void reach_setup_dialog(const std::string &mode_keys = "Down Down Tab Tab Return") {
        reach_mode_dialog();
        desktop.type(mode_keys);
        see("the setup dialog", [](View view) { return view.shows("Setup", black, 134, 29); });
    }

    // A key pressed before this may be lost, while one window gives way to the next.
    void see_tunnel() {
        see("the tunnel", [](View view) { return has_grid(view, resting_green); });
    }

    void reach_game(const std::string &setup_keys) {
        reach_setup_dialog();
        desktop.type(setup_keys);
        see_tunnel();
    }

    // Two paddles in one corner cannot return a ball twice running.
    void miss_a_ball() {
        desktop.hold("Left Up a w");
        see("the flash", [](View view) { return has_grid(view, flashing_green); });
        see("a point, and the green as it was",
            [](View view) { return has_a_point(view) && has_grid(view, resting_green); });
    }

    bool heard_anything() {
        const std::string bytes = read_file(desktop.sound_file);
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            if (bytes[i] != '\x00' || bytes[i + 1] != '\x80') return true;
        }
        return false;
    }

    void quit() {
        desktop.hold("Escape");
        EXPECT_EQ(exit_status(), 0);
    }

    Desktop desktop;
    std::unique_ptr<Compositor> compositor;
    std::unique_ptr<Process> game;
};

TEST_F(Player, GetsTheModeAndTheSettingsChosenInTheDialogs) {
    reach_setup_dialog("Down Down Tab Down Down Down Tab Return");
    desktop.type("t f p");
    see("the last box ticked",
        [](View view) { return view.share(black, INSIDE_BALL_POSITION_BOX) > 0; });
    click_on(PLAYER2_CPU);
    click_on(OK_BUTTON);

    see("both readouts", [](View view) {
        return view.shows("FPS: ", yellow, 1, 471) && view.shows("Ball: ", yellow, 567, 471);
    });
    EXPECT_TRUE(desktop.has_window_of_size(640, 480));

    desktop.hold("Left Up");
    see("more yellow than one ball can span",
        [](View view) { return view.spread(yellow, BETWEEN_TEXTS_640) > 50; });
    see("the computer move the far paddle", [](View view) {
        return has_paddle(view, NEAR_PADDLE_TOP_LEFT_640) &&
               view.share(grey, FAR_PADDLE_CENTRED_640) < 0.5;
    });
    quit();
}

TEST_F(Player, SeesTheSceneAndMovesEachPaddleWithItsOwnKeys) {
    reach_game("Return");
    EXPECT_TRUE(desktop.has_window_of_size(320, 200));
    see("the near paddle", [](View view) { return has_paddle(view, NEAR_PADDLE_CENTRED); });

    desktop.hold("Left Up");
    see("the near paddle move alone", [](View view) {
        return has_paddle(view, NEAR_PADDLE_TOP_LEFT) && has_paddle(view, FAR_PADDLE_CENTRED);
    });
    desktop.release("Left Up");

    desktop.hold("d s");
    see("the far paddle move alone", [](View view) {
        return has_paddle(view, NEAR_PADDLE_TOP_LEFT) && has_paddle(view, FAR_PADDLE_BOTTOM_RIGHT);
    });
    see("the ball, and no readouts", [](View view) {
        const int spread = view.spread(yellow, BELOW_SCORES);
        return spread > 0 && spread < 25 && view.share(yellow, READOUTS) == 0;
    });
    quit();
}

TEST_F(Player, SteersAndQuitsTheDefaultFullScreenGameOnAWaylandDesktop) {
    compositor = std::make_unique<Compositor>(desktop);
    launch();
    see("the mode dialog", [](View view) { return view.shows_anywhere("Graphics Mode", black); });
    desktop.type("Tab Tab Return");
    see("the setup dialog", [](View view) { return view.shows_anywhere("Setup", black); });
    desktop.type("Return");
    see("the game on the whole screen", [](View view) {
        return has_grid(view, resting_green) && has_paddle(view, NEAR_PADDLE_CENTRED_FULL);
    });

    // Weston moves the focus in its own time, and a key that is down by then goes unheard.
    const auto steer = [&](const std::string &keys, Area goal) {
        see("a paddle steered by " + keys, [&](View view) {
            desktop.release(keys);
            desktop.hold(keys);
            return has_paddle(view, goal);
        });
    };
    steer("Left Up", NEAR_PADDLE_TOP_LEFT_FULL);
    steer("d s", FAR_PADDLE_BOTTOM_RIGHT_FULL);
    quit();
}

TEST_F(Player, SeesAMissedBallScoreAndHearsTheGame) {
    reach_game("o");
    miss_a_ball();
    require(eventually([&] { return heard_anything(); }), "a sound");
    quit();
}

TEST_F(Player, HearsNothingWithTheSoundOff) {
    reach_game("s o");
    miss_a_ball();
    const auto so_far = file_size(desktop.sound_file);
    require(eventually([&] { return file_size(desktop.sound_file) > so_far + 100'000; }),
            "the mixer to play on");
    quit();
    EXPECT_FALSE(heard_anything());
}

TEST_F(Player, StartsTheGameByClosingTheSetupWithEsc) {
    reach_setup_dialog();
    // A finger stays on a key for longer than the game takes to start.
    desktop.hold("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    desktop.release("Escape");
    see_tunnel();

    desktop.hold("Left Up");
    see("the game go on", [](View view) { return has_paddle(view, NEAR_PADDLE_TOP_LEFT); });
    quit();
}

TEST_F(Player, GetsStatus255ByCancellingTheModeDialog) {
    reach_mode_dialog();
    desktop.type("Tab Tab Tab Return");
    EXPECT_EQ(exit_status(), 255);
}

TEST_F(Player, IsToldWhyAModeCannotBeSet) {
    // The last driver is "DGA 2.0", which Xvfb lacks.
    reach_setup_dialog("End Tab Tab Return");
    desktop.type("Return");
    EXPECT_EQ(exit_status(), 1);
    EXPECT_THAT(game->errors(), testing::ContainsRegex("Error setting graphics mode\n[^\n]+\n$"));
}

TEST_F(Player, IsToldInOneLineThatThereIsNoDisplay) {
    unsetenv("DISPLAY");
    launch();
    EXPECT_EQ(exit_status(), 1);
    EXPECT_THAT(game->errors(), testing::MatchesRegex("Cannot open the display[^\n]*\n"));
}

}  // namespace
