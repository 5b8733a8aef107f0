#pragma once
// The built-in shapes on the GPU: every mesh in one vertex and index buffer,
// built once when the renderer starts.
#include "window/gl.h"
#include "window/mesh_data.h"

#include <array>
#include <vector>

namespace aisle {

class MeshCache {
  public:
    struct Shape {
        std::vector<MeshPart> parts; // index ranges are into the shared index buffer
        // The whole mesh, every part in a row, for passes that need no materials.
        uint32_t firstIndex = 0, indexCount = 0;
        bool doubleSided = false;
        float labelAspect = 1.0f;
        float sideLabelAspect = 1.0f;
        bool hasSticker = false; // some part is drawn blended, after the opaque meshes
    };

    MeshCache();

    // Binds the shared buffers with the attribute layout of MeshVertex:
    // 0 position, 1 normal, 2 uv, 3 label uv.
    void Bind() const;
    const Shape& shape(MeshShape s) const { return shapes_[static_cast<size_t>(s)]; }

  private:
    std::array<Shape, EnumNames<MeshShape>::names.size()> shapes_;
    gl::VertexArray vao_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
};

} // namespace aisle
