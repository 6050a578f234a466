#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/objects.h"

// Puts the game's globals back as they are when the program loads.
void reset_game();

// The game as it is when the program loads, on an Allegro that has no display and no devices.
class GameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// What main does when two balls are chosen.
void add_second_ball();

// Loads the game palette, turns translucency on, and makes the wall texture.
void set_up_colors();

// Every sample that reached play_sample since reset_game.
using Sounds = std::vector<const SAMPLE *>;
extern Sounds played_sounds;

// Triples that print well when a comparison fails.
using Triple = std::array<int, 3>;
Triple position(const OBJECT &object);
Triple velocity(const OBJECT &object);
Triple components(const RGB &color);
