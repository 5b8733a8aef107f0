/*
 * Mixes clips from the sound bank into 16-bit samples, steered by commands that pass through a
 * ring with one writer and one reader. The request calls only push. Mix drains the ring first,
 * applying each command to the voices or the target gain, then sums the active voices block by
 * block and moves the gain toward its target with each sample. Voices and gains belong to the
 * audio side, so the two atomic indices are the only state both threads touch besides the queue
 * slots they guard.
 */
#include "engine/audio_mixer.h"

#include <algorithm>

namespace aisle {

// The gain change per sample for a full fade: at 48000 samples a second, 1 / (0.01 * 48000) is
// 1/480, so going from 0 to 1 takes 480 samples.
AudioMixer::AudioMixer(const SoundBank& bank, int sampleRate)
    : bank_(bank), fadeStep_(1.0f / (kFadeSeconds * static_cast<float>(sampleRate))) {}

void AudioMixer::Play(SoundId sound, float volume) {
    Push({CommandKind::Play, sound, volume});
}
void AudioMixer::StartLoop(SoundId sound, float volume) {
    Push({CommandKind::StartLoop, sound, volume});
}
void AudioMixer::StopLoop(SoundId sound) {
    Push({CommandKind::StopLoop, sound, 0.0f});
}
void AudioMixer::SetGain(float gain) {
    Push({CommandKind::Gain, SoundId::Tap, gain});
}

void AudioMixer::Push(const Command& command) {
    const uint32_t head = head_.load(std::memory_order_relaxed);
    // The indices count on without being reduced, and unsigned subtraction gives the number
    // waiting even after they wrap. With head 70 and tail 6 the difference is 64, so the ring is
    // full. The acquire pairs with the release in TakeCommands: a slot is reused only once its
    // command has been applied.
    if (head - tail_.load(std::memory_order_acquire) >= kQueueSize) return;
    queue_[head % kQueueSize] = command;
    // Stored after the slot is written, so a reader that sees the new head also sees the whole
    // command.
    head_.store(head + 1, std::memory_order_release);
}

void AudioMixer::TakeCommands() {
    uint32_t tail = tail_.load(std::memory_order_relaxed);
    const uint32_t head = head_.load(std::memory_order_acquire);
    for (; tail != head; ++tail)
        Apply(queue_[tail % kQueueSize]);
    tail_.store(tail, std::memory_order_release);
}

AudioMixer::Voice* AudioMixer::LoopVoice(SoundId sound) {
    for (Voice& v : voices_)
        if (v.active && v.loop && v.sound == sound) return &v;
    return nullptr;
}

AudioMixer::Voice& AudioMixer::FreeVoice() {
    for (Voice& v : voices_)
        if (!v.active) return v;
    // All busy: the one-shot nearest its end gives way; loops are kept.
    Voice* oldest = nullptr;
    for (Voice& v : voices_)
        if (!v.loop && (!oldest || v.clip.size() - v.position < oldest->clip.size() - oldest->position))
            oldest = &v;
    // With no one-shot to take, because all the voices loop, the last voice is taken over.
    return oldest ? *oldest : voices_.back();
}

void AudioMixer::Apply(const Command& command) {
    switch (command.kind) {
    case CommandKind::Play: {
        Voice& v = FreeVoice();
        v = {bank_.clip(command.sound), 0, command.value, command.sound, false, true};
        break;
    }
    case CommandKind::StartLoop:
        // A sound has at most one loop voice. A second StartLoop changes its volume and leaves its
        // position alone, so the loop does not jump back to its beginning.
        if (Voice* v = LoopVoice(command.sound))
            v->volume = command.value;
        else
            FreeVoice() = {bank_.clip(command.sound), 0, command.value, command.sound, true, true};
        break;
    case CommandKind::StopLoop:
        if (Voice* v = LoopVoice(command.sound)) v->active = false;
        break;
    case CommandKind::Gain:
        targetGain_ = std::clamp(command.value, 0.0f, 1.0f);
        // With nothing sounding there is no click to soften: a game started
        // muted must not fade its first sounds out.
        if (activeVoices() == 0) gain_ = targetGain_;
        break;
    }
}

void AudioMixer::Mix(std::span<int16_t> out) {
    TakeCommands();
    // Mixed in blocks on the stack, so a buffer of any length needs no storage.
    constexpr size_t kBlock = 256;
    std::array<float, kBlock> mix;
    for (size_t done = 0; done < out.size(); done += kBlock) {
        const size_t n = std::min(kBlock, out.size() - done);
        std::fill_n(mix.begin(), n, 0.0f);
        for (Voice& v : voices_) {
            if (!v.active) continue;
            const size_t length = v.clip.size();
            // An empty clip has to leave here: as a loop it would yield runs of zero samples and
            // the fill below would never end.
            if (length == 0) {
                v.active = false;
                continue;
            }
            // In runs up to the clip's end, so the inner loop is a plain multiply-add.
            for (size_t i = 0; i < n && v.active;) {
                if (v.position >= length) {
                    if (!v.loop) {
                        v.active = false;
                        break;
                    }
                    v.position = 0;
                }
                // A 100-sample loop at position 70 fills a block of 256 in runs of 30, 100, 100
                // and 26.
                const size_t run = std::min(n - i, length - v.position);
                const float* from = v.clip.data() + v.position;
                for (size_t k = 0; k < run; ++k)
                    mix[i + k] += from[k] * v.volume;
                i += run;
                v.position += static_cast<uint32_t>(run);
            }
            // A one-shot that ends exactly with the block is freed now rather than in the next
            // block, so its voice can be reused at once.
            if (!v.loop && v.position >= length) v.active = false;
        }
        for (size_t i = 0; i < n; ++i) {
            if (gain_ < targetGain_)
                gain_ = std::min(targetGain_, gain_ + fadeStep_);
            else if (gain_ > targetGain_)
                gain_ = std::max(targetGain_, gain_ - fadeStep_);
            // Several voices can sum past full scale, and without the clamp the conversion to 16
            // bits would go out of range.
            const float sample = std::clamp(mix[i] * gain_, -1.0f, 1.0f);
            out[done + i] = static_cast<int16_t>(sample * 32767.0f);
        }
    }
}

int AudioMixer::activeVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

} // namespace aisle
