#include "store/floor/stealing_npc.h"

namespace aisle {

// The thief comes with its own work; no StealingNPC can be in a scene before
// then (the type is not registered), so this never runs.
void StealingNPC::SetStealingRack(Rack*, int) {}

} // namespace aisle
