// Turns the object table into faces on the screen, in two work arrays that every frame reuses.
#pragma once

#include "render/models.h"

// The vertices of the live objects, object after object. Here x and y are pixels, and z is the
// depth from the eye.
extern VERTEX *output_vertices;
extern int total_vertices;

// Their faces. Each points at its own object's stretch of output_vertices, so the list can be
// put in any order.
extern FACE *output_faces;
extern int total_faces;

// Makes the first serve and allocates the work arrays; false when memory is short.
// Call once, after num_objects is final.
[[nodiscard]] bool init();

// Fills the work arrays afresh, for Allegro's current projection viewport. Nothing is clipped: the
// rules keep everything well in front of the eye.
void translate_objects();

// Frees the work arrays, or as much of them as init could allocate.
void cleanup();
