#pragma once
// A button: a click (the pointer going up over the button it went down on)
// runs the methods bound to it in scene data, then the listeners code added.
//
// Scene data:
//   { "type": "Button", "onClick": [ { "target": "tablet:Messenger", "method": "BackToMessages" },
//                                    { "target": "menu:MainUI", "method": "SetOptionsVisible", "argument":
//                                    true } ] }
// A binding whose target is gone or has no such method (declared with
// f.method in the target's Reflect) logs "Button missed!" and is skipped.
// How the bindings are read and written is in platform/ui/button_codec.h.
#include "platform/color.h"
#include "platform/event.h"
#include "platform/json_value.h"
#include "platform/reflect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Image;

struct ButtonBinding {
    template <class F> static void Reflect(F& f) {
        f.data("target", &ButtonBinding::target)
            .data("method", &ButtonBinding::method)
            .data("argument", &ButtonBinding::argument);
    }
    Ref<Component> target; // "objectId:TypeName" in scene files
    std::string method;
    JsonValue argument; // handed to the method; null for a method without one
};

class ButtonClickedEvent {
  public:
    std::vector<ButtonBinding> bindings; // from scene data

    // Listeners from code, dropped once their owner is gone (see Event).
    void AddListener(const Entity* owner, std::function<void()> handler) {
        listeners_.AddListener(owner, std::move(handler));
    }
    void RemoveListeners(const Entity* owner) { listeners_.RemoveListeners(owner); }
    // Removes the code listeners; the scene's bindings stay, as they are data.
    void RemoveAllListeners() { listeners_.RemoveAllListeners(); }
    size_t ListenerCount() const { return listeners_.ListenerCount(); }

    // The bindings in order, then the listeners.
    void Invoke();

  private:
    Event<> listeners_;
};

class Button : public Component {
  public:
    static constexpr std::string_view kTypeName = "Button";
    template <class F> static void Reflect(F& f) {
        f.data("interactable", &Button::interactable)
            .data("onClick", &Button::onClick)
            .data("normalColor", &Button::normalColor)
            .data("pressedColor", &Button::pressedColor)
            .data("disabledColor", &Button::disabledColor);
    }

    bool interactable = true;
    ButtonClickedEvent onClick;
    // Tints of the graphic on the button's own object, multiplied into its colour when drawn.
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Whether the pointer that went down on the button is held over it now.
    bool isPressed() const { return pressed_; }
    // Active, enabled and interactable: a press may reach it.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    Color tint() const;
    // The image on the button's own object, if any.
    Image* image() const;

  private:
    friend class PointerEvents;
    bool pressed_ = false;
};

} // namespace aisle
