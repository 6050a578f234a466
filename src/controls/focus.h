#pragma once

// Lets the keys reach a full-screen game on a Wayland desktop. Call it once the mode is set.
void keep_keyboard_focus();
