#pragma once
// Mixes the playing sounds into the device's buffer. The main thread queues
// requests; the audio thread takes them at the start of each buffer and
// mixes, touching only fixed storage: nothing is allocated, locked or freed
// on the audio thread.
#include "engine/sound_bank.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace aisle {

class AudioMixer {
  public:
    static constexpr int kVoices = 16;
    static constexpr uint32_t kQueueSize = 64; // a power of two
    // Muting or pausing fades over this long rather than clicking.
    static constexpr float kFadeSeconds = 0.01f;

    explicit AudioMixer(const SoundBank& bank, int sampleRate = SoundBank::kSampleRate);

    // Main thread. A request that finds the queue full is dropped: the
    // audio thread is then far behind and one effect more would not help.
    void Play(SoundId sound, float volume);
    void StartLoop(SoundId sound, float volume);
    void StopLoop(SoundId sound);
    void SetGain(float gain);

    // Audio thread: fills `out` (mono, signed 16-bit) with the next samples.
    void Mix(std::span<int16_t> out);
    // Audio thread (or a test with no audio thread): voices sounding now.
    int activeVoices() const;

  private:
    enum class CommandKind : uint8_t { Play, StartLoop, StopLoop, Gain };
    struct Command {
        CommandKind kind = CommandKind::Play;
        SoundId sound = SoundId::Tap;
        float value = 0.0f;
    };
    struct Voice {
        std::span<const float> clip;
        uint32_t position = 0;
        float volume = 0.0f;
        SoundId sound = SoundId::Tap;
        bool loop = false;
        bool active = false;
    };

    void Push(const Command& command);
    void TakeCommands();
    void Apply(const Command& command);
    Voice& FreeVoice();
    Voice* LoopVoice(SoundId sound);

    const SoundBank& bank_;
    float fadeStep_;
    std::array<Command, kQueueSize> queue_{};
    std::atomic<uint32_t> head_{0}; // next slot the main thread writes
    std::atomic<uint32_t> tail_{0}; // next slot the audio thread reads
    std::array<Voice, kVoices> voices_{};
    float gain_ = 1.0f;
    float targetGain_ = 1.0f;
};

} // namespace aisle
