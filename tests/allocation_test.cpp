// A program of its own, because it stands in for malloc. Unlike --wrap, that also catches the calls
// made inside Allegro and the C library.

#include <cstdlib>

#include "cpu_match.h"
#include "fixture.h"
#include "render/faces.h"
#include "render/projection.h"

namespace {

// Volatile, since the compiler takes it that malloc changes none of the program's variables.
volatile long allocations = 0;

void *counted(void *block) {
    allocations = allocations + 1;
    return block;
}

}  // namespace

extern "C" {

decltype(malloc) __libc_malloc;
decltype(calloc) __libc_calloc;
decltype(realloc) __libc_realloc;

void *malloc(std::size_t size) noexcept {
    return counted(__libc_malloc(size));
}

void *calloc(std::size_t nmemb, std::size_t size) noexcept {
    return counted(__libc_calloc(nmemb, size));
}

void *realloc(void *ptr, std::size_t size) noexcept {
    return counted(__libc_realloc(ptr, size));
}

}  // extern "C"

namespace {

using Allocation = GameTest;

TEST_F(Allocation, StopsAfterTheFirstFrame) {
    add_second_ball();
    set_up_colors();
    const long before_buffer = allocations;
    BITMAP *buffer = create_bitmap(320, 200);
    EXPECT_GT(long{allocations}, before_buffer) << "Allegro's allocations are not being counted";
    ASSERT_TRUE(init());
    translate_objects();
    draw_objects(buffer);

    const long after_first_frame = allocations;
    for (int points = 0; points < 2;) {
        points += play_cpu_tick() != POINT_NONE;
        translate_objects();
        draw_objects(buffer);
    }
    EXPECT_EQ(long{allocations}, after_first_frame);
    destroy_bitmap(buffer);
}

}  // namespace
