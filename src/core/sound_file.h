#pragma once
// Sound.sav, the player's sound option, in a file of its own so that a
// Data.sav written before the option existed, or by a build without it,
// loads unchanged:
//   1  SoundSave::isMuted   flag ("True" or "False")
// A missing file, or a missing or damaged line, leaves the sound on.
#include <string_view>

namespace aisle {

inline constexpr std::string_view kSoundFileName = "Sound.sav";

struct SoundSave {
    // The player switched the sound off in the options.
    static inline bool isMuted = false;
    // Sound.sav must be written at the next unforced save.
    static inline bool isNeedSave = false;

    // Applies the switch to the sound at once; the file follows at the next save.
    static void SetMuted(bool muted);
    // Called by Game::DoOnce with the other progress files.
    static void LoadSoundFile();
    // The save sequence's step: writes when forced or dirty.
    static void SaveSoundFile(bool isForce);
};

} // namespace aisle
