#include "engine/ui/pointer_events.h"

#include "engine/ui/hit_test.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace aisle {
namespace {

// The button or slider the current press went down on; a weak reference,
// so a target destroyed mid-press (or by a runtime reset) is simply gone.
Ref<Component>& PressTarget() {
    static Ref<Component> target;
    return target;
}

} // namespace

void PointerEvents::ReleasePress() {
    if (auto* button = dynamic_cast<Button*>(PressTarget().get())) button->pressed_ = false;
    PressTarget().Reset();
}

void PointerEvents::Process() {
    const glm::vec2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        ReleasePress(); // a press whose release never came (focus lost) ends here
        PressTarget().Reset(InteractiveTargetAt(p));
    }
    Component* target = PressTarget().get();
    if (!target) return;

    // A press and its release may arrive in the same frame; it still counts as held for that frame.
    const bool held = Input::GetMouseButton() || Input::GetMouseButtonDown();
    auto* button = dynamic_cast<Button*>(target);
    if (auto* slider = dynamic_cast<Slider*>(target); slider && held && slider->IsInteractable())
        slider->DragTo(p);
    if (button) button->pressed_ = held && InteractiveTargetAt(p) == button;

    if (Input::GetMouseButtonUp()) {
        const bool click = button && InteractiveTargetAt(p) == button;
        ReleasePress();
        // Last, with the press cleared: the click may open panels, press other buttons or load a scene.
        if (click) {
            Audio::Play(SoundId::Tap);
            button->onClick.Invoke();
        }
    }
}

} // namespace aisle
