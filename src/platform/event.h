#pragma once
// Events with listeners tied to the component that listens: a listener whose
// component (or its object) no longer exists is skipped and dropped.
#include "platform/ref.h"

#include <functional>
#include <vector>

namespace aisle {

class Component;

template <class... Args> class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // `owner` may be null for a listener that lives as long as the process.
    void AddListener(const Entity* owner, Handler handler) {
        listeners_.push_back({owner ? owner->handle() : Handle{}, owner != nullptr, std::move(handler)});
    }
    void RemoveListeners(const Entity* owner) {
        std::erase_if(listeners_,
                      [&](const Listener& l) { return l.hasOwner && l.owner == owner->handle(); });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        // Listeners added during the call wait for the next one; the count is
        // fixed first so a handler may add or clear listeners safely.
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            if (listeners_[i].hasOwner && !detail::Slots().Get(listeners_[i].owner)) continue;
            Handler h = listeners_[i].handler; // the list may change under the call
            h(args...);
        }
        std::erase_if(listeners_,
                      [](const Listener& l) { return l.hasOwner && !detail::Slots().Get(l.owner); });
    }

  private:
    struct Listener {
        Handle owner;
        bool hasOwner;
        Handler handler;
    };
    std::vector<Listener> listeners_;
};

} // namespace aisle
