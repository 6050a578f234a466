/*
 * Checks the three sound effects by measuring their samples. pcm gives the raw bytes, and knock
 * turns a stretch of the wall sound into distances from the midline, which peak, energy and
 * share_in_band then measure. The two tones are compared with known samples at both ends, while
 * the knock, being less regular, is held to ranges of loudness and pitch.
 */
#include "game/sounds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>

#include "fixture.h"

namespace {

constexpr double TURN = 2 * std::numbers::pi;

std::span<const std::uint8_t> pcm(const SAMPLE *sound) {
    return {static_cast<const std::uint8_t *>(sound->data), sound->len};
}

// Samples first to last of the knock, as distances from the midline.
std::vector<int> knock(int first, int last) {
    std::vector<int> wave;
    // In unsigned 8-bit sound silence is 128, not 0.
    for (int n = first; n <= last; ++n) wave.push_back(pcm(hit_wall)[n] - 128);
    return wave;
}

int peak(const std::vector<int> &wave) {
    int highest = 0;
    for (const int value : wave) highest = std::max(highest, std::abs(value));
    return highest;
}

double energy(const std::vector<int> &wave) {
    double sum = 0;
    for (const int value : wave) sum += value * value;
    return sum;
}

// The share of a wave's energy that lies between two frequencies.
double share_in_band(const std::vector<int> &wave, int low_hertz, int high_hertz) {
    double sum = 0;
    // At 11025 samples a second, steps of one hertz match the terms of a Fourier transform over a
    // full second, as if the wave were followed by silence. The upper frequency itself is left
    // out.
    for (int hertz = low_hertz; hertz < high_hertz; ++hertz) {
        std::complex<double> amplitude;
        double phase = 0;
        for (const int value : wave) {
            amplitude += std::polar(1.0, phase) * static_cast<double>(value);
            phase += TURN * hertz / 11025;
        }
        sum += std::norm(amplitude);
    }
    // By Parseval's theorem the terms of the full transform add up to 11025 times the energy. A
    // real wave has a mirror image in the upper half, which the doubling accounts for. The wave
    // must not be silent, or this divides zero by zero.
    return 2 * sum / 11025 / energy(wave);
}

TEST(SoundEffects, AreEightBitMonoAt11025Hertz) {
    const struct {
        const SAMPLE *sound;
        unsigned long length;
    } cases[] = {{hit_wall, 972}, {hit_paddle, 2205}, {got_point, 1103}};
    for (const auto &[sound, length] : cases) {
        EXPECT_EQ((std::array{sound->bits, sound->stereo, sound->freq, sound->priority}),
                  (std::array{8, 0, 11025, 128}));
        EXPECT_EQ((std::array{sound->len, sound->loop_start, sound->loop_end}),
                  (std::array{length, 0UL, length}));
    }
}

TEST(SoundEffects, ThePaddleToneFallsAndThePointToneRises) {
    // The first samples show the starting pitch. The paddle tone climbs about 10 a sample on a
    // swing of 127, near 140 Hz, but its 15 cycles in 0.2 s average 75, so it falls. The point
    // tone climbs about 7, near 100 Hz, and its 30 cycles in 0.1 s average 300, so it rises.
    const struct {
        const SAMPLE *sound;
        int cycles;  // begun
        std::vector<int> start, end;
    } cases[] = {
        {hit_paddle, 15, {128, 138, 149, 160, 170, 181, 190, 200}, std::vector(20, 128)},
        {got_point,
         30,
         {128, 135, 142, 149, 157, 164, 171, 178},
         {143, 108, 74, 43, 20, 5, 1, 6, 21, 45, 75, 110}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.cycles);
        const auto wave = pcm(row.sound);
        EXPECT_TRUE(std::equal(row.start.begin(), row.start.end(), wave.begin()));
        // Going backwards lines up the last samples, whatever the length of the sound.
        EXPECT_TRUE(std::equal(row.end.rbegin(), row.end.rend(), wave.rbegin()));
        EXPECT_EQ(*std::min_element(wave.begin(), wave.end()), 1);
        EXPECT_EQ(*std::max_element(wave.begin(), wave.end()), 255);
        int crests = 0;
        // A cycle is counted where the wave climbs through 200, so the flat stretch at 128 that
        // ends the paddle tone adds none.
        for (std::size_t n = 1; n < wave.size(); ++n) crests += wave[n - 1] < 200 && wave[n] >= 200;
        EXPECT_EQ(crests, row.cycles);
    }
}

TEST(SoundEffects, TheKnockIsThreeDyingBurstsAndAFaintTail) {
    // Each stretch must have its loudest sample between the two bounds, so a burst may be neither
    // too weak nor too strong. A peak of 128 can come only from a sample of 0, since 255 is just
    // 127 above the midline.
    const struct {
        const char *what;
        int first, last, lowest_peak, highest_peak;
    } cases[] = {
        {"lead-in", 0, 22, 0, 0},           {"first burst", 23, 48, 128, 128},
        {"its end", 70, 74, 5, 25},         {"second burst's first swing", 75, 76, 128, 128},
        {"second burst", 84, 90, 85, 115},  {"gap", 105, 124, 0, 8},
        {"third burst", 125, 139, 45, 65},  {"its ringing", 140, 180, 15, 40},
        {"start of tail", 186, 199, 1, 15}, {"tail", 200, 399, 3, 11},
        {"end of tail", 400, 482, 1, 5},    {"all but silent", 483, 872, 0, 1},
        {"silent end", 873, 971, 0, 0},
    };
    for (const auto &row : cases) {
        const int found = peak(knock(row.first, row.last));
        EXPECT_GE(found, row.lowest_peak) << row.what;
        EXPECT_LE(found, row.highest_peak) << row.what;
    }

    const double whole = energy(knock(0, 971));
    // Samples 0 to 44 are 45 / 11025 s, about 4 ms.
    EXPECT_NEAR(energy(knock(0, 44)) / whole, 0.5, 0.05) << "the first 4 ms";
    EXPECT_GE(energy(knock(0, 176)) / whole, 0.99) << "the first 16 ms";
}

TEST(SoundEffects, TheKnockRingsHighAndThenThuds) {
    // Samples 23 to 124 hold the first two bursts, which are nearly all high. The third, from 125
    // on, splits about evenly between a low and a high band. It is only 56 samples long, too short
    // for sharp frequencies, so the tolerance is wide.
    EXPECT_GT(share_in_band(knock(23, 124), 2000, 3500), 0.9);
    EXPECT_GT(share_in_band(knock(23, 124), 2450, 2850), 0.5);
    EXPECT_NEAR(share_in_band(knock(125, 180), 200, 800), 0.5, 0.2);
    EXPECT_NEAR(share_in_band(knock(125, 180), 2400, 3000), 0.5, 0.2);
}

}  // namespace
