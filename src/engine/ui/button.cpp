#include "platform/ui/button.h"

#include "platform/log.h"
#include "platform/ui/image.h"

namespace aisle {

void ButtonClickedEvent::Invoke() {
    // By index: a bound method may change the list it is called from.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const ButtonBinding& binding = bindings[i];
        Component* target = binding.target.get();
        const MethodDesc* method = target ? target->type().fields.FindMethod(binding.method) : nullptr;
        if (!method) {
            Debug::Log("Button missed!");
            continue;
        }
        const JsonValue argument = binding.argument; // the binding may go away during the call
        method->call(target->type().self(target), argument.get());
    }
    listeners_.Invoke();
}

Color Button::tint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Image* Button::image() const {
    return gameObject().GetComponent<Image>();
}

} // namespace aisle
