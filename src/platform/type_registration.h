#pragma once
// What a folder's register_types.cpp needs to register its component types and
// static holders. Included there (and by tests that make types of their own),
// nowhere else: this is where each type's field table is compiled.
//
//   void RegisterStoreFloorTypes() {
//       RegisterType<Shelf>();
//       RegisterStaticHolder("UndoBuy", [](StaticHolderFields& f) {
//           f.entry("lastItem", &UndoBuy::lastItem).field("lastPosition", &UndoBuy::lastPosition);
//       });
//   }
#include "platform/event.h"
#include "platform/reflect_codecs.h"
#include "platform/static_holders.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace aisle {

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo t;
        t.name = std::string(T::kTypeName);
        t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        t.selfConst = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
        Fields<T> f(t.fields);
        T::Reflect(f);
        using Base = Component;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Base::*)()>) t.callbacks |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Base::*)()>)
            t.callbacks |= kCallsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Base::*)(Collider&)> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), void (Base::*)(Collider&)>)
            t.callbacks |= kCallsTrigger;
        if constexpr (!std::is_same_v<decltype(&T::OnAnimationEvent), void (Base::*)(std::string_view)>)
            t.callbacks |= kCallsAnimationEvent;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Base::*)(bool)>)
            t.callbacks |= kCallsApplicationPause;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Base::*)()>)
            t.callbacks |= kCallsApplicationQuit;
        return t;
    }();
    return info;
}

// Makes T nameable in scene files. The registry keeps TypeOf<T> by address,
// which also makes sure this file holds the compiled TypeOf<T> that every
// other file links against.
template <class T> const TypeInfo& RegisterType() {
    AddType(&TypeOf<T>);
    return TypeOf<T>();
}

// The one declaration of a static holder's statics (see RegisterStaticHolder).
class StaticHolderFields {
  public:
    // A plain value. The dump prints it; the reset puts back the value it has
    // now, when it is declared, which is the value the process starts with.
    template <class V> StaticHolderFields& field(const char* name, V* variable) {
        return add(
            name, [variable] { return Codec<V>::Write(*variable); },
            [variable, initial = *variable] { *variable = initial; });
    }
    // A registry entry: printed as whether its component exists; the reset
    // empties it. Works for entries whose type is only declared.
    template <class T> StaticHolderFields& entry(const char* name, Ref<T>* ref) {
        return add(
            name, [ref] { return Json(detail::Slots().Get(ref->handle()) != nullptr); },
            [ref] { ref->SetHandle({}); });
    }
    // A process-wide event: printed as its number of listeners; the reset drops them.
    template <class... A> StaticHolderFields& event(const char* name, Event<A...>* event) {
        return add(
            name, [event] { return Json(event->ListenerCount()); }, [event] { event->RemoveAllListeners(); });
    }

    Json Write() const;
    void Reset() const;

  private:
    StaticHolderFields& add(const char* name, std::function<Json()> write, std::function<void()> reset) {
        entries_.push_back({name, std::move(write), std::move(reset)});
        return *this;
    }
    struct Entry {
        std::string name;
        std::function<Json()> write;
        std::function<void()> reset;
    };
    std::vector<Entry> entries_;
};

} // namespace aisle
