#include "window/sdl_audio.h"

namespace aisle {

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open(std::string& error) {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // The sounds are made before the device runs: the callback may start at once.
    if (!bank_) bank_ = std::make_unique<SoundBank>();
    mixer_ = std::make_unique<AudioMixer>(*bank_, SoundBank::kSampleRate);
    SDL_AudioSpec want{};
    want.freq = SoundBank::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512; // about 12 ms: a tap is heard with the touch
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants, so the
    // mixer always fills the format it was made for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        Close();
        return false;
    }
    SetAudioOutput(this);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Close() {
    if (audioOutput() == this) SetAudioOutput(nullptr);
    // Closing waits for a running callback, so the mixer outlives its last use.
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    mixer_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_->Mix({reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)});
}

void SdlAudio::Play(SoundId sound, float volume) {
    if (mixer_) mixer_->Play(sound, volume);
}
void SdlAudio::StartLoop(SoundId sound, float volume) {
    if (mixer_) mixer_->StartLoop(sound, volume);
}
void SdlAudio::StopLoop(SoundId sound) {
    if (mixer_) mixer_->StopLoop(sound);
}
void SdlAudio::SetGain(float gain) {
    if (mixer_) mixer_->SetGain(gain);
}

} // namespace aisle
