// NavMeshAgent: the component's side of an agent; the navigation world does the walking.
#include "engine/navigation/navigation_world.h"
#include "platform/navigation.h"

namespace aisle {

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().Add(*this);
}
void NavMeshAgent::OnDisable() {
    NavigationWorld::Get().Remove(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // True can also mean the target is only stored, while the mesh awaits building or the agent
    // sleeps; planning may still fail later.
    return NavigationWorld::Get().SetDestination(*this, target);
}
glm::vec3 NavMeshAgent::pathEndPosition() const {
    return NavigationWorld::Get().PathEnd(*this);
}
bool NavMeshAgent::hasPath() const {
    return NavigationWorld::Get().HasPath(*this);
}
float NavMeshAgent::remainingDistance() const {
    return NavigationWorld::Get().RemainingDistance(*this);
}
bool NavMeshAgent::RemainingDistanceExceeds(float distance) const {
    return NavigationWorld::Get().RemainingDistanceExceeds(*this, distance);
}
glm::vec3 NavMeshAgent::velocity() const {
    return NavigationWorld::Get().Velocity(*this);
}
void NavMeshAgent::SetIsStopped(bool value) {
    // The world reads this at its next step and holds the top speed at zero; the path is kept, so
    // clearing the flag resumes the walk.
    isStopped_ = value;
}
void NavMeshAgent::SetAsleep(bool value) {
    NavigationWorld::Get().SetAsleep(*this, value);
}
void NavMeshAgent::ResetPath() {
    NavigationWorld::Get().ResetPath(*this);
}
bool NavMeshAgent::Warp(const glm::vec3& position) {
    // Drops the current path. A finite position moves the object even when false comes back for
    // want of mesh nearby.
    return NavigationWorld::Get().Warp(*this, position);
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    // Starts from the object's own position and needs no place in the crowd, so a disabled agent
    // can ask too.
    return NavigationWorld::Get().CalculatePath(transform().position(), target, path);
}

} // namespace aisle
