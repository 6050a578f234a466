#pragma once

// One tick of physics: moves every live object, then turns each ball back from the sides of the
// court and from a paddle that meets it.
void move_objects();
