#include "render/faces.h"

#include <algorithm>
#include <span>

#include "game/palette.h"
#include "game/space.h"
#include "render/projection.h"

namespace {

constexpr int WALL_REPEAT = 10;  // grid cells along each side of a wall

int corner_count(const FACE &face) {
    return face.triangle ? 3 : 4;
}

// A sum, not a mean: at the same depth a quad counts as deeper than a triangle.
fixed depth_key(const FACE &face) {
    fixed key = 0;
    for (int k = 0; k < corner_count(face); ++k) key += face.vertices[face.v[k]].z;
    return key;
}

// One entry darker for every 8 units of the two depths' mean.
int grey_at(fixed depth, fixed other_depth) {
    constexpr int WHITE = YELLOW_RAMP - 1;
    return std::clamp(WHITE + 1 - fixtoi(depth + other_depth) / 16, GREY_RAMP, WHITE);
}

// Five entries darker for every 50 units down the tunnel.
int yellow_at(fixed depth) {
    constexpr int BRIGHTEST = GREEN_RAMP - 1;
    return BRIGHTEST - 5 * ((fixfloor(depth) - fixfloor(NEAR_DEPTH)) / 50);
}

void map_wall_texture(V3D (&corners)[4]) {
    corners[2].u = corners[3].u = itofix(WALL_REPEAT * wall_texture->w - 1);
    corners[1].v = corners[2].v = itofix(WALL_REPEAT * wall_texture->h - 1);
}

}  // namespace

void draw_objects(BITMAP *target) {
    sort_faces();
    for (const FACE &face : std::span(output_faces, total_faces)) draw_face(target, &face);
}

void sort_faces() {
    // Not qsort, which may allocate.
    std::sort(output_faces, output_faces + total_faces,
              [](const FACE &a, const FACE &b) { return face_cmp(&a, &b) < 0; });
}

int face_cmp(const void *first, const void *second) {
    return depth_key(*static_cast<const FACE *>(second)) -
           depth_key(*static_cast<const FACE *>(first));
}

void draw_face(BITMAP *target, const FACE *face) {
    V3D corners[4] = {};
    for (int k = 0; k < corner_count(*face); ++k) {
        const VERTEX &vertex = face->vertices[face->v[k]];
        corners[k].x = vertex.x;
        corners[k].y = vertex.y;
        corners[k].z = vertex.z;
    }

    switch (face->type) {
        case POLYTYPE_FLAT:
            corners[0].c = grey_at(corners[0].z, corners[1].z);
            break;
        case POLYTYPE_GCOL:
            for (int k = 0; k < corner_count(*face); ++k) corners[k].c = yellow_at(corners[k].z);
            break;
        case POLYTYPE_PTEX_MASK:
            map_wall_texture(corners);
            break;
        default:
            break;
    }

    auto &[a, b, c, d] = corners;
    if (face->triangle) {
        triangle3d(target, face->type, wall_texture, &a, &b, &c);
    } else {
        quad3d(target, face->type, wall_texture, &a, &b, &c, &d);
    }
}
