#pragma once
// Every harness's function: the fuzzers call one each (fuzz_main.cpp), the
// test suite replays their seeds through all of them.
#include <cstddef>
#include <cstdint>

namespace aisle::fuzz {
int SaveFiles(const uint8_t* data, size_t size);
int SaveLines(const uint8_t* data, size_t size);
int CommandLine(const uint8_t* data, size_t size);
int DrivenGame(const uint8_t* data, size_t size);
int SceneLoad(const uint8_t* data, size_t size);
} // namespace aisle::fuzz
