// What a logic tick and a frame cost in a two-ball game, with no display.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "cpu_match.h"
#include "game/options.h"
#include "game/palette.h"
#include "render/faces.h"
#include "render/projection.h"

namespace {

// Every benchmark starts from the same moment, two seconds into a rally.
void start_rally() {
    static const auto table_at_first = std::to_array(objects);
    std::copy(table_at_first.begin(), table_at_first.end(), objects);
    std::srand(1);
    reset_ball();
    for (int i = 0; i < 120; ++i) play_cpu_tick();
}

// Computer against computer, points and serves included. With no timer, a flash does not wait.
void logic_tick(benchmark::State &state) {
    start_rally();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(play_cpu_tick());
}
BENCHMARK(logic_tick);

// The game's own share of a frame. The rest is Allegro filling pixels.
void project_and_sort(benchmark::State &state) {
    start_rally();
    set_projection_viewport(0, 0, 640, 480);
    for ([[maybe_unused]] auto _ : state) {
        translate_objects();
        sort_faces();
    }
}
BENCHMARK(project_and_sort);

// The scene in the back buffer, without the texts and the copy to the screen.
void frame(benchmark::State &state) {
    start_rally();
    BITMAP *buffer =
        create_bitmap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    set_projection_viewport(0, 0, buffer->w, buffer->h);
    for ([[maybe_unused]] auto _ : state) {
        clear_bitmap(buffer);
        translate_objects();
        draw_objects(buffer);
    }
    destroy_bitmap(buffer);
}
BENCHMARK(frame)->Args({320, 200})->Args({640, 480})->Args({1600, 1200});

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return EXIT_FAILURE;

    PALETTE pal;
    make_game_palette(pal);
    enable_translucency(pal);
    wall_texture = create_wall_texture();
    two_balls = D_SELECTED;
    ++num_objects;
    if (!wall_texture || !init()) return EXIT_FAILURE;

    benchmark::RunSpecifiedBenchmarks();
    cleanup();
    destroy_bitmap(wall_texture);
    return EXIT_SUCCESS;
}
