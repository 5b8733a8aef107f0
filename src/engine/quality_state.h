#pragma once
// The state behind platform/quality.h. Backends read it; the runtime's reset
// puts it back to what a fresh process starts with.
namespace aisle {

struct QualityState {
    int presetIndex = 2;
    float shadowDistance = 40.0f;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    unsigned version = 0;
};

QualityState& QualityData();
void ResetQualityData();

} // namespace aisle
