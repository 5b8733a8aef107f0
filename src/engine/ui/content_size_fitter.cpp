#include "platform/ui/content_size_fitter.h"

#include "engine/ui/layout_pass.h"

namespace aisle {

void ContentSizeFitter::OnEnable() {
    CountLayoutController(1);
}

void ContentSizeFitter::OnDisable() {
    CountLayoutController(-1);
}

} // namespace aisle
