#include "engine/register_types.h"

#include "engine/navigation/navigation_world.h"
#include "engine/runtime.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/pointer_events.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/quality.h"
#include "platform/renderer.h"
#include "platform/type_registration.h"
#include "platform/ui.h"
#include "platform/ui/button_codec.h"
#include "platform/ui/screen_anchor.h"

namespace aisle {

void RegisterEngineTypes() {
    RegisterType<Animator>();
    RegisterType<BoxCollider>();
    RegisterType<Camera>();
    RegisterType<MeshRenderer>();
    RegisterType<NavMeshAgent>();
    RegisterType<NavMeshObstacle>();
    RegisterType<NavMeshSurface>();
    RegisterType<PostProcessLayer>();

    RegisterType<RectTransform>();
    RegisterType<Canvas>();
    RegisterType<Image>();
    RegisterType<Text>();
    RegisterType<Button>();
    RegisterType<Slider>();
    RegisterType<VerticalLayoutGroup>();
    RegisterType<HorizontalLayoutGroup>();
    RegisterType<GridLayoutGroup>();
    RegisterType<ContentSizeFitter>();
    RegisterType<ScreenAnchor>();

    // Pointer events before the per-frame pass, layout after it. Added here,
    // before the first frame, so no system is ever added while the runtime
    // walks them; with no canvas enabled both return at once.
    Runtime::Get().AddSystem(SystemPhase::BeforeUpdate, &PointerEvents::Process);
    Runtime::Get().AddSystem(SystemPhase::AfterUpdate, &RunLayout);
    // The navigation world adds its agents' fixed step and its scene-load
    // system as it is made; made here for the same reason.
    NavigationWorld::Get();
}

} // namespace aisle
