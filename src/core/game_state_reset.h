#pragma once

namespace aisle {

// Puts every field of Game and GamePlay back to the value a new process starts
// with, registry entries included. Static state outlives each test; tests call
// this first. Installed hooks and save steps are left alone.
void ResetGameState();

} // namespace aisle
