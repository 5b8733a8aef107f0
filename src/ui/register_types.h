#pragma once

namespace aisle {

// The menus' component types, static holders and hooks; the last of the
// registrations RegisterGame makes.
void RegisterUiTypes();

} // namespace aisle
