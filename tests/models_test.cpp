/*
 * Walks the face tables of the models and checks that they hold together. One test follows the
 * objects to their faces and checks the link back to the object's own vertices. The other uses
 * count_edges to show that a model has no holes, since on a closed surface two faces meet at each
 * edge.
 */
#include "render/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "game/objects.h"

namespace {

// For each edge, as a pair of vertex indices, the number of faces that have it.
std::map<std::pair<int, int>, int> count_edges(std::span<const FACE> faces) {
    std::map<std::pair<int, int>, int> edges;
    for (const FACE &face : faces) {
        const int corners = face.triangle ? 3 : 4;
        // minmax puts the lower index first, so two faces that run along an edge in opposite
        // directions count under one key. The remainder closes the outline: a triangle's last edge
        // joins corners 2 and 0.
        for (int k = 0; k < corners; ++k)
            ++edges[std::minmax(face.v[k], face.v[(k + 1) % corners])];
    }
    return edges;
}

TEST(Models, EveryFaceIndexesItsOwnModel) {
    for (const OBJECT &object : objects) {
        for (const FACE &face : std::span(object.faces, object.num_faces)) {
            EXPECT_EQ(face.vertices, object.vertices);
            EXPECT_EQ(face.triangle == 1, face.v[3] == -1);
            for (const int index : std::span(face.v, face.triangle ? 3 : 4)) {
                EXPECT_TRUE(index >= 0 && index < object.num_vertices) << index;
            }
        }
    }
}

TEST(Models, ThePaddleAndTheBallAreClosedSolids) {
    // Two faces to an edge fix the number of edges: the paddle's six four-cornered sides give 6 *
    // 4 / 2 = 12.
    const struct {
        std::span<const FACE> faces;
        std::size_t edges;
    } cases[] = {{paddle_faces, 12}, {ball_faces, 25}};
    for (const auto &row : cases) {
        const auto edges = count_edges(row.faces);
        EXPECT_EQ(edges.size(), row.edges);
        for (const auto &[edge, faces] : edges) {
            EXPECT_EQ(faces, 2) << "edge " << edge.first << " to " << edge.second;
        }
    }
}

}  // namespace
