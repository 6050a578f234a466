/*
 * Gives each test the game's starting state on an Allegro without devices, and records the samples
 * played. SetUp restores the globals before it installs Allegro, and TearDown frees what the test
 * made before Allegro shuts down.
 */
#include "fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "game/options.h"
#include "game/palette.h"
#include "render/projection.h"

namespace {

// Copied before main runs, hence before any test can move an object.
const auto objects_at_load = std::to_array(objects);
const int num_objects_at_load = num_objects;

}  // namespace

Sounds played_sounds;

extern "C" decltype(play_sample) __real_play_sample;
// The linker's --wrap option sends calls of play_sample here and binds the __real_ name to
// Allegro's own function.
extern "C" int __wrap_play_sample(const SAMPLE *sample, int volume, int pan, int pitch, int loop) {
    EXPECT_EQ((std::array{volume, pan, pitch, loop}), (std::array{255, 128, 1000, 0}));
    played_sounds.push_back(sample);
    return __real_play_sample(sample, volume, pan, pitch, loop);
}

void reset_game() {
    std::copy(objects_at_load.begin(), objects_at_load.end(), objects);
    num_objects = num_objects_at_load;
    snd = two_balls = 0;
    total_vertices = total_faces = 0;
    output_vertices = nullptr;
    output_faces = nullptr;
    // The last TearDown destroyed this bitmap, so the old pointer must not be used again.
    wall_texture = nullptr;
    played_sounds.clear();
}

void GameTest::SetUp() {
    reset_game();
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, std::atexit), 0);
    solid_mode();
    set_projection_viewport(0, 0, 320, 200);
}

void GameTest::TearDown() {
    cleanup();
    destroy_bitmap(wall_texture);
    allegro_exit();
}

void add_second_ball() {
    two_balls = D_SELECTED;
    ++num_objects;
}

void set_up_colors() {
    PALETTE pal;
    make_game_palette(pal);
    enable_translucency(pal);
    set_palette(pal);
    // The fixture's TearDown destroys it.
    wall_texture = create_wall_texture();
}

Triple position(const OBJECT &object) {
    return {object.x, object.y, object.z};
}

Triple velocity(const OBJECT &object) {
    return {object.dx, object.dy, object.dz};
}

Triple components(const RGB &color) {
    return {color.r, color.g, color.b};
}
