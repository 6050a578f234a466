// The choices from the setup dialog that the rules depend on. Zero is off, anything else is on.
#pragma once

extern int snd;
extern int two_balls;
