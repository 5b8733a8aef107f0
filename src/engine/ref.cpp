#include "platform/ref.h"
#include "platform/object.h"

namespace aisle::detail {

SlotTable& Slots() {
    // Never destroyed: objects still alive at exit unregister here from the
    // runtime's own static destructor, whichever of the two statics goes first.
    static SlotTable* table = new SlotTable;
    return *table;
}

Handle SlotTable::Add(Entity* entity) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].entity = entity;
    return {index, slots_[index].generation};
}

void SlotTable::Remove(Handle handle) {
    if (handle.index == 0 || handle.index >= slots_.size()) return;
    Slot& s = slots_[handle.index];
    if (s.generation != handle.generation) return;
    s.entity = nullptr;
    ++s.generation; // every Ref to the old occupant now reads as absent
    free_.push_back(handle.index);
}

} // namespace aisle::detail

namespace aisle {

Transform* ResolveTransform(Entity* entity) {
    auto* go = dynamic_cast<GameObject*>(entity);
    return go ? &go->transform() : nullptr;
}

Handle HandleOfTransform(const Transform* transform) {
    return transform->gameObject().handle();
}

} // namespace aisle
