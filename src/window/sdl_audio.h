#pragma once
// The window's sound: SDL's audio device fed by our mixer on SDL's audio
// thread. Without a device (a machine with no sound card or sound server)
// the game plays on silently.
#include "engine/audio_mixer.h"
#include "engine/audio_output.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace aisle {

class SdlAudio final : public AudioOutput {
  public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device and starts hearing the game's requests;
    // false, with the reason, when there is no device to open.
    bool Open(std::string& error);
    void Close();
    bool isOpen() const { return device_ != 0; }

    void Play(SoundId sound, float volume) override;
    void StartLoop(SoundId sound, float volume) override;
    void StopLoop(SoundId sound) override;
    void SetGain(float gain) override;

  private:
    static void Callback(void* self, Uint8* stream, int bytes);

    std::unique_ptr<SoundBank> bank_;
    std::unique_ptr<AudioMixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool sdlStarted_ = false;
};

} // namespace aisle
