// drelo: bat and ball in a tunnel. This file is the start-up, the clock and the main loop.

#include <allegro.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "controls/cpu_player.h"
#include "controls/focus.h"
#include "controls/input.h"
#include "controls/setup_dialog.h"
#include "controls/steering.h"
#include "game/motion.h"
#include "game/objects.h"
#include "game/options.h"
#include "game/palette.h"
#include "game/scoring.h"
#include "game/space.h"
#include "render/faces.h"
#include "render/projection.h"

// All that is shared with Allegro's timer thread. Not file-local, so that a test can set the clock.
std::atomic<std::int32_t> tick;         // logic ticks that have fallen due; wraps round
std::atomic<std::int32_t> frame_count;  // frames drawn so far in this second
std::atomic<std::int32_t> fps;          // frames drawn in the last whole second

namespace {

constexpr int TICKS_PER_SECOND = 60;
constexpr int EXIT_CANCELLED = -1;  // the shell sees 255

// In the order of the setup dialog's lists.
constexpr INPUT_METHOD input_func[] = {input_keyboard1, input_keyboard2, input_joystick1,
                                       input_joystick2, input_cpu,       nullptr};

struct MATCH {
    int p1_input, p2_input;  // indices into input_func
    int show_fps, show_ball_pos;
    int p1_score, p2_score;
    bool quit;
};

void timer_proc() {
    ++tick;
}
END_OF_FUNCTION(timer_proc)

void fps_proc() {
    fps = frame_count.exchange(0);
}
END_OF_FUNCTION(fps_proc)

void start_clock() {
    LOCK_VARIABLE(tick);
    LOCK_VARIABLE(fps);
    LOCK_VARIABLE(frame_count);
    LOCK_FUNCTION(timer_proc);
    LOCK_FUNCTION(fps_proc);
    install_int_ex(timer_proc, BPS_TO_TIMER(TICKS_PER_SECOND));
    install_int_ex(fps_proc, SECS_TO_TIMER(1));
}

// The game is never ahead of the clock, so any difference is a lag, even after both wrap round.
bool tick_is_due(std::uint32_t logic_tick) {
    return logic_tick != static_cast<std::uint32_t>(tick);
}

void run_logic_tick(MATCH &match) {
    poll_keyboard();
    poll_joystick();
    handle_input(PLAYER1, input_func[match.p1_input](PLAYER1));
    handle_input(PLAYER2, input_func[match.p2_input](PLAYER2));
    if (key[KEY_ESC]) match.quit = true;

    move_objects();
    const int point = check_points();
    if (point == POINT_PLAYER1) ++match.p1_score;
    if (point == POINT_PLAYER2) ++match.p2_score;
}

void draw_texts(BITMAP *buffer, const MATCH &match) {
    constexpr int SEE_THROUGH = -1;
    const int right = SCREEN_W - 1;
    const int bottom = SCREEN_H - text_height(font) - 1;

    textprintf_ex(buffer, font, 1, 1, TEXT_COLOR, SEE_THROUGH, "%d", match.p1_score);
    textprintf_right_ex(buffer, font, right, 1, TEXT_COLOR, SEE_THROUGH, "%d", match.p2_score);
    if (match.show_fps) {
        textprintf_ex(buffer, font, 1, bottom, TEXT_COLOR, SEE_THROUGH, "FPS: %d", fps.load());
    }
    if (match.show_ball_pos) {
        textprintf_right_ex(buffer, font, right, bottom, TEXT_COLOR, SEE_THROUGH, "Ball: %3d",
                            fixfloor(objects[FIRST_BALL].z - SERVE_DEPTH));
    }
}

void draw_frame(BITMAP *buffer, const MATCH &match) {
    clear_bitmap(buffer);
    translate_objects();
    draw_objects(buffer);
    draw_texts(buffer, match);
    blit(buffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    ++frame_count;
}

// The rules run at a fixed rate and catch up on all that they have missed, as after the flash of a
// point. Frames take whatever time is left.
void play(BITMAP *buffer, MATCH &match) {
    start_clock();
    std::uint32_t logic_tick = tick;
    while (!match.quit) {
        for (; tick_is_due(logic_tick); ++logic_tick) run_logic_tick(match);
        draw_frame(buffer, match);
    }
}

// Allegro shuts itself down at exit. The game does without any device that it cannot have.
bool start_allegro() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) return false;
    install_keyboard();
    install_mouse();
    install_joystick(JOY_TYPE_AUTODETECT);
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    install_timer();
    return true;
}

// Black on grey. This must follow set_gfx_mode, which loads colours of its own.
void set_dialog_colors() {
    desktop_palette[0] = {0, 0, 0, 0};
    desktop_palette[1] = {50, 50, 50, 0};
    desktop_palette[16] = {0, 0, 0, 0};
    desktop_palette[255] = {63, 63, 63, 0};
    set_palette(desktop_palette);
    gui_fg_color = 0;
    gui_bg_color = 1;
}

// Esc closes the setup dialog too, and that press must not go on to end the game.
void wait_for_esc_release() {
    while (key[KEY_ESC]) rest(1);
}

// Errors go to the terminal: allegro_message would open a pop-up and wait for it.
int fail(const char *message) {
    std::fprintf(stderr, "%s\n", message);
    return EXIT_FAILURE;
}

int fail_to_set_mode() {
    std::fprintf(stderr, "Error setting graphics mode\n%s\n", allegro_error);
    return EXIT_FAILURE;
}

void enter_text_mode() {
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}

}  // namespace

int main() {
    if (!start_allegro()) return fail("Cannot open the display: drelo needs X11 or XWayland");
    std::srand(std::time(nullptr));
    PALETTE pal;
    make_game_palette(pal);

    if (set_gfx_mode(GFX_SAFE, 320, 200, 0, 0) != 0) return fail_to_set_mode();
    set_dialog_colors();
    int gfx_card = 0;
    int gfx_w = 0;
    int gfx_h = 0;
    if (!gfx_mode_select(&gfx_card, &gfx_w, &gfx_h)) return EXIT_CANCELLED;
    MATCH match = {};
    setup(&match.p1_input, &match.p2_input, &snd, &match.show_fps, &match.show_ball_pos,
          &two_balls);
    if (two_balls) ++num_objects;
    wait_for_esc_release();

    enable_translucency(pal);
    if (set_gfx_mode(gfx_card, gfx_w, gfx_h, 0, 0) != 0) {
        enter_text_mode();
        return fail_to_set_mode();
    }
    keep_keyboard_focus();
    set_palette(pal);
    wall_texture = create_wall_texture();
    BITMAP *buffer = create_bitmap(SCREEN_W, SCREEN_H);
    set_projection_viewport(0, 0, SCREEN_W, SCREEN_H);

    const bool allocated = wall_texture && buffer && init();
    if (allocated) play(buffer, match);

    cleanup();
    destroy_bitmap(buffer);
    destroy_bitmap(wall_texture);
    if (!allocated) {
        enter_text_mode();
        return fail("Not enough memory to start the game");
    }
    return EXIT_SUCCESS;
}
