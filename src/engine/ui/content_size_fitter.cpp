/*
 * Joins the layout pass's controllers when enabled and leaves them when disabled.
 */
#include "platform/ui/content_size_fitter.h"

#include "engine/ui/layout_pass.h"

namespace aisle {

void ContentSizeFitter::OnEnable() {
    AddLayoutController(*this);
}

void ContentSizeFitter::OnDisable() {
    RemoveLayoutController(*this);
}

} // namespace aisle
