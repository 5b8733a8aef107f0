#pragma once
// The game's sounds, made in code when a device first needs them, the same
// samples on every run: no sound files to ship or to attribute. Mono floats
// in [-1, 1] at kSampleRate.
#include "platform/audio.h"

#include <array>
#include <span>
#include <vector>

namespace aisle {

class SoundBank {
  public:
    static constexpr int kSampleRate = 44100;

    SoundBank();
    std::span<const float> clip(SoundId sound) const { return clips_[static_cast<size_t>(sound)]; }

  private:
    std::array<std::vector<float>, kSoundCount> clips_;
};

} // namespace aisle
