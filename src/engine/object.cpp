/*
 * Implements the transform hierarchy and the outer side of game objects and components. World
 * poses are cached in each Transform and checked up the parent chain when read, while moved
 * transforms wait in a shared list until the physics world takes them. Reparenting, activation and
 * adding components are passed on to Runtime, and the memory of objects and components comes from
 * the pool.
 */
#include "platform/object.h"
#include "engine/object_pool.h"
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace aisle {

// ---- Transform ----

namespace {
// Shared by all transforms, so no two computed poses carry the same stamp and a different parent
// cannot match by chance. Counting starts at 1, leaving 0 for a pose not yet computed or a missing
// parent.
uint64_t lastWorldStamp = 0;
} // namespace

std::vector<Transform*>& Transform::MovedList() {
    static std::vector<Transform*> list;
    return list;
}

// Takes the transform off the moved list by putting the last entry in its place;
// PhysicsWorld::TakeMoves would otherwise follow a dead pointer. Destroying A in [A, B, C] leaves
// [C, B], with C's index now 0.
Transform::~Transform() {
    if (movedIndex_ < 0) return;
    std::vector<Transform*>& list = MovedList();
    Transform* last = list.back();
    list[static_cast<size_t>(movedIndex_)] = last;
    last->movedIndex_ = movedIndex_;
    list.pop_back();
}

// Counts for the transform itself and each ancestor, so PhysicsWorld::MarkUnder can skip branches
// without colliders.
void Transform::CountColliders(int delta) {
    for (Transform* t = this; t; t = t->parent_)
        t->collidersBelow_ += delta;
}

void Transform::List() {
    std::vector<Transform*>& list = MovedList();
    movedIndex_ = static_cast<int>(list.size());
    list.push_back(this);
}

// The inputs are compared by version, up the chain, which costs a
// fraction of the matrix products they replace.
const Transform::WorldPose& Transform::World() const {
    WorldPose& w = world_;
    const WorldPose* up = parent_ ? &parent_->World() : nullptr;
    const uint64_t parentStamp = up ? up->stamp : 0;
    // When a grandparent is recomputed its stamp changes, so the parentStamp kept by the parent no
    // longer fits and the parent takes a new stamp in turn. The change thus reaches this transform
    // on its next read, with nothing pushed downwards.
    if (w.stamp != 0 && w.parent == parent_ && w.parentStamp == parentStamp && w.version == version_)
        return w;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    w.matrix = up ? up->matrix * local : local;
    w.rotation = up ? up->rotation * localRotation_ : localRotation_;
    w.scale = up ? up->scale * localScale_ : localScale_;
    w.version = version_;
    w.parent = parent_;
    w.parentStamp = parentStamp;
    w.stamp = ++lastWorldStamp;
    return w;
}

glm::mat4 Transform::localToWorld() const {
    return World().matrix;
}

glm::mat4 Transform::worldToLocal() const {
    const WorldPose& w = World();
    // The inverse is worked out on demand and kept until World() issues a new stamp, so repeated
    // calls cost one inversion.
    if (w.inverseStamp != w.stamp) {
        world_.inverse = glm::inverse(w.matrix);
        world_.inverseStamp = w.stamp;
    }
    return w.inverse;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->World().matrix * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

// Dereferences parent_, so it is only for a transform that has one.
void Transform::SetPositionUnderParent(const glm::vec3& world) {
    SetLocalPosition(glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.0f)));
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->World().rotation * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world);
}

// Multiplied axis by axis with rotations ignored, so it is approximate under a rotated, unevenly
// scaled chain: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1) whatever the angles.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->World().scale * localScale_ : localScale_;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return w >= 360.0f ? 0.0f : w;
}
} // namespace

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Rotation matrix of Y * X * Z; glm's mat3 is indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element slightly past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Near x = 90 or -90 the y and z turns share one axis and only their combination can be
    // recovered, so y takes it all: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Read from the quaternion, so not always the numbers that were set: (100, 0, 0) returns as about
// (80, 180, 180), the same rotation.
glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    Runtime::Get().SetParent(*this, newParent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = Runtime::Get().roots();
    auto it = std::find(roots.begin(), roots.end(), owner_);
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index is for the list without the item, so clamping comes after the erase: moving A
        // in [A, B, C] to 5 clamps to 2 and gives [B, C, A].
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parent_) {
        Runtime::Get().TouchStructure();
        move(parent_->children_, this);
    } else
        move(Runtime::Get().rootsMutable(), owner_);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : static_cast<int>(Runtime::Get().roots().size()));
}

void Transform::DetachChildren() {
    // Relies on SetParent taking the child out of children_; otherwise the loop would not end.
    while (!children_.empty())
        children_.back()->SetParent(nullptr, true);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// An empty path gives the transform itself. Only the first child with a matching name is followed,
// without backtracking: with two children called Arm, "Arm/Hand" gives null if only the second has
// a Hand.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

void* GameObject::operator new(std::size_t size) {
    return pool::Allocate(size);
}
void GameObject::operator delete(void* block, std::size_t size) {
    pool::Release(block, size);
}
GameObject::~GameObject() = default;

// One inactive ancestor is enough to make this false, and a prototype is inactive whatever the
// flags say.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return !prototype_;
}

void GameObject::SetActive(bool value) {
    Runtime::Get().SetActive(*this, value);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    return Runtime::Get().AddComponent(*this, type);
}

// Grows from the object upwards: Hand, then Arm/Hand, then Body/Arm/Hand.
std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

// ---- Component ----

void* Component::operator new(std::size_t size) {
    return pool::Allocate(size);
}
// The pool picks its free list by size, so this must be the size given to new; deleting through a
// base pointer passes the right one only with a virtual destructor.
void Component::operator delete(void* block, std::size_t size) {
    pool::Release(block, size);
}

void Component::SetEnabled(bool value) {
    Runtime::Get().SetEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

} // namespace aisle
