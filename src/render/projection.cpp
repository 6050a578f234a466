/*
 * Sizes two work arrays from the live objects once, in init, and then refills them in place
 * whenever translate_objects runs. Each object is turned, moved and projected into its own run of
 * vertices, and its faces are copied into the other array, pointing at that run. The refill relies
 * on the totals that init took.
 */
#include "render/projection.h"

#include <cstdlib>

#include "game/objects.h"

VERTEX *output_vertices = nullptr;
int total_vertices = 0;

FACE *output_faces = nullptr;
int total_faces = 0;

namespace {

void project_vertices(const OBJECT &object, VERTEX *projected) {
    MATRIX placement;
    get_transformation_matrix(&placement, itofix(1), object.rx, object.ry, object.rz, object.x,
                              object.y, object.z);
    for (int i = 0; i < object.num_vertices; ++i) {
        const VERTEX &in = object.vertices[i];
        VERTEX &out = projected[i];
        apply_matrix(&placement, in.x, in.y, in.z, &out.x, &out.y, &out.z);
        // Only x and y are replaced. z stays the depth, which sorting and shading read.
        persp_project(out.x, out.y, out.z, &out.x, &out.y);
    }
}

void copy_faces(const OBJECT &object, const VERTEX *projected, FACE *copies) {
    for (int i = 0; i < object.num_faces; ++i) {
        copies[i] = object.faces[i];
        // The indices still fit, because project_vertices keeps the model's order.
        copies[i].vertices = projected;
    }
}

}  // namespace

bool init() {
    reset_ball();
    // Two paddles, four walls and one ball make 16 + 16 + 12 = 44 vertices and 12 + 4 + 15 = 31
    // faces.
    for (const OBJECT &object : live_objects()) {
        total_vertices += object.num_vertices;
        total_faces += object.num_faces;
    }
    output_vertices = static_cast<VERTEX *>(std::malloc(total_vertices * sizeof(VERTEX)));
    output_faces = static_cast<FACE *>(std::malloc(total_faces * sizeof(FACE)));
    return output_vertices && output_faces;
}

void translate_objects() {
    VERTEX *vertices = output_vertices;
    FACE *faces = output_faces;
    for (const OBJECT &object : live_objects()) {
        project_vertices(object, vertices);
        copy_faces(object, vertices, faces);
        vertices += object.num_vertices;
        faces += object.num_faces;
    }
}

void cleanup() {
    std::free(output_vertices);
    std::free(output_faces);
}
