#pragma once

namespace aisle {

// Registers every component type, static holder, hook and per-frame system of
// the engine and the game, lowest library first. Every backend and the test
// main call it before anything else runs; later calls do nothing, so the
// static holders keep the defaults the first call saw.
void RegisterGame();

} // namespace aisle
