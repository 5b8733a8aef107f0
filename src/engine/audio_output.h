#pragma once
// Behind platform/audio.h: where the game's sound requests go. Every request
// is kept in a record (headless runs and tests read it to see what was asked,
// in order); a backend with a device installs an AudioOutput that hears them
// too. Only the engine, the backends and tests see this.
#include "platform/audio.h"

#include <span>

namespace aisle {

enum class SoundRequestKind : uint8_t { Play, StartLoop, StopLoop };

struct SoundRequest {
    int frame = 0; // Time::frameCount when asked
    SoundId sound = SoundId::Tap;
    SoundRequestKind kind = SoundRequestKind::Play;
    float volume = 1.0f;
};

// What a device backend does with the requests; called on the main thread.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Play(SoundId sound, float volume) = 0;
    virtual void StartLoop(SoundId sound, float volume) = 0;
    virtual void StopLoop(SoundId sound) = 0;
    // 0 while muted or paused, else 1; the output fades rather than clicks.
    virtual void SetGain(float gain) = 0;
};

// Installs the device's output (null: none, the headless case); a new
// output hears the loops already playing and the current gain.
void SetAudioOutput(AudioOutput* output);
AudioOutput* audioOutput();

// The requests since the last clear, oldest first. The record keeps the
// latest kSoundRecordCapacity and never grows beyond them.
inline constexpr size_t kSoundRecordCapacity = 1024;
std::span<const SoundRequest> SoundRecord();
void ClearSoundRecord();

// Back to a fresh process: no loops, not muted, an empty record (the
// runtime's reset). The output stays installed.
void ResetAudio();

// Re-reads the listener's pause; services.cpp calls it when the pause changes.
void ApplyAudioGain();

} // namespace aisle
