#pragma once
// The page's sound: a Web Audio node that asks our mixer for each buffer on
// the page's thread. Browsers let a page make sound only after a touch, a
// click or a key, so the page starts the node on the first one
// (aisle_web_resume_audio); until then the requests are only recorded.
#include "engine/audio_mixer.h"
#include "engine/audio_output.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace aisle {

class WebAudio final : public AudioOutput {
  public:
    static constexpr int kBufferFrames = 1024; // about 23 ms at the bank's rate

    WebAudio() = default;
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Makes the sounds and the mixer and installs this output; the page's
    // node is made on the first touch.
    void Open();
    void Close();

    // The next `frames` samples (mono, signed 16-bit), for the page's node.
    const int16_t* Mix(int frames);

    void Play(SoundId sound, float volume) override;
    void StartLoop(SoundId sound, float volume) override;
    void StopLoop(SoundId sound) override;
    void SetGain(float gain) override;

    // The open output, for the page's node; null before Open.
    static WebAudio* current();

  private:
    std::unique_ptr<SoundBank> bank_;
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<int16_t> buffer_;
};

} // namespace aisle
