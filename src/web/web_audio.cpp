#include "web/web_audio.h"

#include <emscripten/emscripten.h>

namespace aisle {

namespace {
WebAudio* openOutput = nullptr;

// The page's node: made, and the browser's audio started, on the first
// touch, click or key (browsers refuse sound before one). It pulls each
// buffer from the mixer through aisle_web_mix, on the page's thread.
EM_JS(void, AisleWebStartAudio, (int sampleRate, int bufferFrames), {
    if (typeof window == "undefined") return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    if (!Module.aisleAudio) {
        let context;
        try {
            context = new AudioContextClass({sampleRate : sampleRate});
        } catch (e) {
            context = new AudioContextClass();
        }
        const node = context.createScriptProcessor(bufferFrames, 0, 1);
        // The mixer runs at the bank's rate; a context that refused it is fed as it is
        // (sounds a little off pitch rather than not at all).
        node.onaudioprocess = function(event) {
            const out = event.outputBuffer.getChannelData(0);
            const at = Module._aisle_web_mix(out.length) >> 1;
            if (!at) {
                out.fill(0);
                return;
            }
            for (let i = 0; i < out.length; ++i)
                out[i] = HEAP16[at + i] / 32768;
        };
        node.connect(context.destination);
        Module.aisleAudio = context;
    }
    if (Module.aisleAudio.state != "running") Module.aisleAudio.resume();
});
} // namespace

WebAudio::~WebAudio() {
    Close();
}

WebAudio* WebAudio::current() {
    return openOutput;
}

void WebAudio::Open() {
    if (!bank_) bank_ = std::make_unique<SoundBank>();
    mixer_ = std::make_unique<AudioMixer>(*bank_, SoundBank::kSampleRate);
    buffer_.assign(kBufferFrames, 0);
    openOutput = this;
    SetAudioOutput(this);
}

void WebAudio::Close() {
    if (audioOutput() == this) SetAudioOutput(nullptr);
    if (openOutput == this) openOutput = nullptr;
    mixer_.reset();
}

const int16_t* WebAudio::Mix(int frames) {
    if (!mixer_ || frames <= 0) return nullptr;
    // The node asks for the size it was made with; the buffer only grows if a browser asks for more.
    if (buffer_.size() < static_cast<size_t>(frames)) buffer_.resize(static_cast<size_t>(frames));
    mixer_->Mix({buffer_.data(), static_cast<size_t>(frames)});
    return buffer_.data();
}

void WebAudio::Play(SoundId sound, float volume) {
    if (mixer_) mixer_->Play(sound, volume);
}
void WebAudio::StartLoop(SoundId sound, float volume) {
    if (mixer_) mixer_->StartLoop(sound, volume);
}
void WebAudio::StopLoop(SoundId sound) {
    if (mixer_) mixer_->StopLoop(sound);
}
void WebAudio::SetGain(float gain) {
    if (mixer_) mixer_->SetGain(gain);
}

} // namespace aisle

extern "C" {

// The page's audio node asks for its next buffer: the address of `frames` samples, or 0 without sound.
EMSCRIPTEN_KEEPALIVE const int16_t* aisle_web_mix(int frames) {
    aisle::WebAudio* audio = aisle::WebAudio::current();
    return audio ? audio->Mix(frames) : nullptr;
}

// The page's first touch, click or key: the browser now allows sound.
EMSCRIPTEN_KEEPALIVE void aisle_web_resume_audio() {
    if (aisle::WebAudio::current())
        aisle::AisleWebStartAudio(aisle::SoundBank::kSampleRate, aisle::WebAudio::kBufferFrames);
}

} // extern "C"
