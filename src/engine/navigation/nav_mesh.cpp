// The platform's navigation statics and the mesh's scene components.
#include "engine/navigation/navigation_world.h"
#include "platform/navigation.h"

namespace aisle {

// Sums in three dimensions, so slopes count: corners (0,0,0), (3,4,0), (3,4,6) give 5 + 6 = 11.
// Fewer than two corners give 0.
float NavMeshPath::length() const {
    float total = 0.0f;
    for (size_t i = 1; i < corners_.size(); ++i)
        total += glm::length(corners_[i] - corners_[i - 1]);
    return total;
}

bool NavMesh::Build() {
    return NavigationWorld::Get().EnsureMesh();
}
void NavMesh::MarkDirty() {
    NavigationWorld::Get().MarkDirty();
}
// Asks without building; a mesh marked dirty counts as not built.
bool NavMesh::IsBuilt() {
    return !NavigationWorld::Get().dirty() && NavigationWorld::Get().hasMesh();
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    return NavigationWorld::Get().CalculatePath(from, to, path);
}

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) {
    return NavigationWorld::Get().SamplePosition(source, hit, maxDistance);
}

// The rebuild waits for the next step or query, so obstacles toggled together cost one rebuild.
void NavMeshObstacle::OnEnable() {
    NavigationWorld::Get().MarkDirty();
}
void NavMeshObstacle::OnDisable() {
    NavigationWorld::Get().MarkDirty();
}

} // namespace aisle
