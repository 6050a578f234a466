// Paints the projected faces from far to near. There is no depth buffer and no culling.
#pragma once

#include <allegro.h>

#include "render/models.h"

// Draws the scene that translate_objects left in the work arrays: sort_faces, then draw_face for
// each. Allocates nothing after the first frame.
void draw_objects(BITMAP *target);

// Puts output_faces in the order of face_cmp.
void sort_faces();

// Compares two FACEs: negative when the first is drawn first, zero when either order will do.
int face_cmp(const void *first, const void *second);

// Draws one projected face, shaded or textured as its type asks.
void draw_face(BITMAP *target, const FACE *face);
