#include "game/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/options.h"

namespace {

constexpr int SAMPLE_RATE = 11025;  // samples per second
constexpr int SILENCE = 128;        // the midline of an unsigned 8-bit wave

// A wave is a distance from the midline. Its fraction is dropped, so a full swing peaks at 127.
constexpr double FULL_SWING = 127.999;

template <std::size_t LENGTH>
using PCM = std::array<std::uint8_t, LENGTH>;

// Sample n of a sine that starts at phase 0 and whose pitch changes at a steady rate.
double sine(int n, double hertz, double hertz_per_second = 0) {
    const double t = static_cast<double>(n) / SAMPLE_RATE;
    return std::sin(2 * std::numbers::pi * (hertz * t + hertz_per_second * t * t / 2));
}

// From 150 Hz down to nothing in a fifth of a second.
double falling_tone(int n) {
    return FULL_SWING * sine(n, 150, -750);
}

// From 100 Hz up to 500 Hz in a tenth of a second.
double rising_tone(int n) {
    return FULL_SWING * sine(n, 100, 4000);
}

// A ringing that holds its level for a moment and then dies quickly.
struct BURST {
    int start;     // its first sample
    double level;  // above 127 it clips, which makes it sound hard
    double life;   // samples until it has fallen to about a third
    double hertz;
};

constexpr BURST KNOCK_BURSTS[] = {
    // The blow, and its rebound.
    {23, 160, 37, 2650},
    {75, 140, 20, 2650},
    // After a quiet gap, a weaker one with a low thud in it.
    {125, 20, 56, 2650},
    {125, 20, 56, 500},
    {125, 20, 10, 500},
    // The faint tail.
    {170, 5, 220, 2650},
};

double knock(int n) {
    double wave = 0;
    for (const BURST &burst : KNOCK_BURSTS) {
        if (n < burst.start) continue;
        const int age = n - burst.start + 1;
        wave -= burst.level * std::exp(-std::pow(age / burst.life, 3)) * sine(age, burst.hertz);
    }
    // The tail rides a little above the midline.
    return n >= 200 && n <= 480 ? wave + 2.5 : wave;
}

template <std::size_t LENGTH>
PCM<LENGTH> synthesize(double (*wave)(int n)) {
    PCM<LENGTH> data{};
    int n = 0;
    for (std::uint8_t &value : data) {
        value = std::clamp(SILENCE + static_cast<int>(wave(n++)), 0, 255);
    }
    return data;
}

template <std::size_t LENGTH>
constexpr SAMPLE sample_of(PCM<LENGTH> &data) {
    return {.bits = 8,
            .stereo = 0,
            .freq = SAMPLE_RATE,
            .priority = 128,
            .len = LENGTH,
            .loop_start = 0,
            .loop_end = LENGTH,
            .param = 0,
            .data = data.data()};
}

auto hit_wall_data = synthesize<972>(knock);
auto hit_paddle_data = synthesize<2205>(falling_tone);
auto got_point_data = synthesize<1103>(rising_tone);

constexpr SAMPLE hit_wall_sample = sample_of(hit_wall_data);
constexpr SAMPLE hit_paddle_sample = sample_of(hit_paddle_data);
constexpr SAMPLE got_point_sample = sample_of(got_point_data);

}  // namespace

const SAMPLE *const hit_wall = &hit_wall_sample;
const SAMPLE *const hit_paddle = &hit_paddle_sample;
const SAMPLE *const got_point = &got_point_sample;

void play_sound(const SAMPLE *sound) {
    constexpr int FULL_VOLUME = 255;
    constexpr int CENTRED = 128;
    constexpr int OWN_PITCH = 1000;
    constexpr int NO_LOOP = 0;
    if (snd) play_sample(sound, FULL_VOLUME, CENTRED, OWN_PITCH, NO_LOOP);
}
