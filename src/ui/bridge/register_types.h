#pragma once

namespace aisle {

// The monetisation bridge's static holder and hooks (MasterControl);
// RegisterGame calls it after the core's.
void RegisterBridgeTypes();

} // namespace aisle
