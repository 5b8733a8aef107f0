#pragma once
// Sound effects and loops the game asks for. Whether they are heard is the
// backend's business: the window mixes them on its audio device, while
// headless runs and tests have no device and only keep a record of what was
// asked. Nothing is heard while the player has muted the game or while the
// global audio listener (platform/application.h) is paused.
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

enum class SoundId : uint8_t { Tap, ItemLand, BeltBeep, Till, Coins, WinJingle, StoreAmbience, MapAmbience };

template <> struct EnumNames<SoundId> {
    static constexpr std::array<std::string_view, 8> names{
        "Tap", "ItemLand", "BeltBeep", "Till", "Coins", "WinJingle", "StoreAmbience", "MapAmbience"};
};

inline constexpr int kSoundCount = static_cast<int>(EnumNames<SoundId>::names.size());

class Audio {
  public:
    // A one-shot effect at `volume` (0..1, clamped).
    static void Play(SoundId sound, float volume = 1.0f);
    // Starts a loop, or changes its volume when it already plays.
    static void PlayLoop(SoundId sound, float volume = 1.0f);
    static void StopLoop(SoundId sound);
    static bool IsLooping(SoundId sound);

    // The player's switch, kept apart from the listener's pause so that
    // resuming the application never unmutes.
    static void SetMuted(bool muted);
    static bool muted();
    // Neither muted nor paused.
    static bool audible();
};

} // namespace aisle
