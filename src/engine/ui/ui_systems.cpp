// Hooks the interface into every frame: pointer events before the per-frame
// pass, layout after it. Registered at start-up rather than by the first
// canvas, so no hook is ever added while the runtime walks its hooks; with
// no canvas enabled both return at once.
#include "engine/runtime.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/pointer_events.h"

namespace aisle {

[[maybe_unused]] static const bool kUiSystemsRegistered = [] {
    Runtime::Get().AddSystem(SystemPhase::BeforeUpdate, &PointerEvents::Process);
    Runtime::Get().AddSystem(SystemPhase::AfterUpdate, &RunLayout);
    return true;
}();

} // namespace aisle
