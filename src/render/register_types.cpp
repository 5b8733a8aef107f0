/*
 * Makes the quality component known to the type registry and exposes its static level, which
 * belongs to no instance.
 */
#include "render/register_types.h"

#include "platform/type_registration.h"
#include "render/dynamic_quality.h"

namespace aisle {

void RegisterRenderTypes() {
    RegisterType<DynamicQuality>();
    RegisterStaticHolder("DynamicQuality",
                         [](StaticHolderFields& f) { f.field("quality", &DynamicQuality::quality); });
}

} // namespace aisle
