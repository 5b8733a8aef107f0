#pragma once
// Presence test for registry entries (GamePlay, Game). An entry counts as
// present while the component it names exists; once its scene is unloaded the
// entry reads as absent. The test looks only at the entry's slot, so it works
// for entries whose component type is merely declared here.
#include "platform/ref.h"

namespace aisle {

template <class T> bool IsPresent(const Ref<T>& entry) {
    return detail::Slots().Get(entry.handle()) != nullptr;
}

} // namespace aisle
