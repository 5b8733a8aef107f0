#pragma once
// The cohort configuration: the one table of parameters the monetisation
// service's cohort tunes. The bridge (MasterControl::InitAB) sits below every
// owner of these parameters and reaches the table through CohortHooks
// (core/core_hooks.h).
#include <optional>
#include <string>

namespace aisle {

// Sets the tuned parameters: the defaults first, then the cohort's changes.
// A name that is not one of MasterControl's cohorts changes nothing further.
void ApplyCohortConfig(const std::optional<std::string>& cohort);

} // namespace aisle
