/*
 * Builds every shape once and joins them all into one vertex buffer and one index buffer behind a
 * single vertex array. Each shape keeps its index range and parts, so after one Bind a caller can
 * draw any of them by range. The geometry stays on the GPU; only these ranges and label details
 * remain in memory.
 */
#include "window/mesh_cache.h"

#include <algorithm>
#include <cstddef>

namespace aisle {

MeshCache::MeshCache()
    : vao_(gl::MakeVertexArray()), vertices_(gl::MakeBuffer()), indices_(gl::MakeBuffer()) {
    std::vector<MeshVertex> allVertices;
    std::vector<uint32_t> allIndices;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const MeshData mesh = BuildMesh(static_cast<MeshShape>(i));
        const auto vertexBase = static_cast<uint32_t>(allVertices.size());
        const auto indexBase = static_cast<uint32_t>(allIndices.size());
        allVertices.insert(allVertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        // Indices become absolute in the joined buffer, so draws need no base vertex. If the first
        // shape has 24 vertices and 36 indices, the second's index 0 becomes 24 and its first part
        // starts at 36.
        for (uint32_t index : mesh.indices)
            allIndices.push_back(index + vertexBase);
        Shape& shape = shapes_[i];
        shape.parts = mesh.parts;
        for (MeshPart& part : shape.parts)
            part.firstIndex += indexBase;
        shape.firstIndex = indexBase;
        shape.indexCount = static_cast<uint32_t>(mesh.indices.size());
        shape.doubleSided = mesh.doubleSided;
        shape.labelAspect = mesh.labelAspect;
        shape.sideLabelAspect = mesh.sideLabelAspect;
        shape.hasSticker =
            std::any_of(mesh.parts.begin(), mesh.parts.end(), [](const MeshPart& p) { return p.sticker; });
    }

    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(allVertices.size() * sizeof(MeshVertex)),
                 allVertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound before this call and unbound
    // before another index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(allIndices.size() * sizeof(uint32_t)),
                 allIndices.data(), GL_STATIC_DRAW);
    // The pointer call captures the array buffer bound at that moment, so the vertex buffer must
    // still be bound here.
    const auto attribute = [](GLuint index, GLint components, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 2, offsetof(MeshVertex, labelUv));
    glBindVertexArray(0);
}

void MeshCache::Bind() const {
    glBindVertexArray(vao_.id());
}

} // namespace aisle
