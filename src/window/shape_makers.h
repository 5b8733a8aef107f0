#pragma once
// The built-in shapes by family, each in its own file; BuildMesh picks one.
// Every maker fills the box from -0.5 to 0.5 and faces its front to -z.
#include "window/mesh_data.h"

namespace aisle {

// A product's pack, the art or label on its front; false for shapes that are not products.
bool BuildProductShape(MeshShape shape, MeshBuilder& b);
// People: the shopper's hand, and the figures (Person, Walker).
bool BuildPeopleShape(MeshShape shape, MeshBuilder& b);
// The label area's width over its height on the unit shape, for products:
// on the front, and on the sides (the faces a shopper sees when the pack
// stands turned a quarter on its shelf).
float ProductLabelAspect(MeshShape shape);
float ProductSideLabelAspect(MeshShape shape);

// Shared palette and detail for the makers.
namespace shape_detail {
inline constexpr int kRoundSegments = 12;
inline constexpr int kSphereRings = 8;
inline constexpr Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
} // namespace shape_detail

} // namespace aisle
