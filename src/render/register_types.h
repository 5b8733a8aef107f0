#pragma once

namespace aisle {

// The quality controller's component and its static level.
void RegisterRenderTypes();

} // namespace aisle
