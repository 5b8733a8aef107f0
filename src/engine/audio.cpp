/*
 * Turns the game's sound calls into record entries and, when an output is installed, into calls on
 * it. One function-local state holds the output, the mute flag, the loop volumes and the record,
 * so loops are tracked even with no output. Play and the loop calls update state, record, then
 * forward. Changes of mute or pause take another path: the gain is worked out afresh and sent
 * without being recorded.
 */
#include "engine/audio_output.h"

#include "platform/application.h"
#include "platform/time.h"

#include <algorithm>
#include <vector>

namespace aisle {
namespace {

struct AudioState {
    AudioOutput* output = nullptr;
    bool muted = false;
    std::array<float, kSoundCount> loopVolume{}; // below 0: not looping
    // A ring would save the shift, but the shift happens once per
    // kSoundRecordCapacity / 2 requests and keeps the record contiguous.
    std::vector<SoundRequest> record;

    AudioState() {
        loopVolume.fill(-1.0f);
        record.reserve(kSoundRecordCapacity);
    }
};

AudioState& State() {
    static AudioState state;
    return state;
}

void Record(SoundId sound, SoundRequestKind kind, float volume) {
    auto& record = State().record;
    // A full record drops its older half in one go: at 1024 entries the first 512 are erased and
    // the append makes 513, so the reserved storage is never outgrown.
    if (record.size() == kSoundRecordCapacity)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(kSoundRecordCapacity / 2));
    record.push_back({Time::frameCount(), sound, kind, volume});
}

size_t Index(SoundId sound) {
    return static_cast<size_t>(sound);
}

float Gain() {
    return Audio::audible() ? 1.0f : 0.0f;
}

} // namespace

void Audio::Play(SoundId sound, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Record(sound, SoundRequestKind::Play, volume);
    if (AudioOutput* out = State().output) out->Play(sound, volume);
}

void Audio::PlayLoop(SoundId sound, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    float& current = State().loopVolume[Index(sound)];
    // Asking again for a loop at its current volume does nothing, so a call on every frame adds no
    // entries. A different volume goes out as another StartLoop.
    if (current == volume) return;
    current = volume;
    Record(sound, SoundRequestKind::StartLoop, volume);
    if (AudioOutput* out = State().output) out->StartLoop(sound, volume);
}

void Audio::StopLoop(SoundId sound) {
    float& current = State().loopVolume[Index(sound)];
    if (current < 0.0f) return;
    current = -1.0f;
    Record(sound, SoundRequestKind::StopLoop, 0.0f);
    if (AudioOutput* out = State().output) out->StopLoop(sound);
}

bool Audio::IsLooping(SoundId sound) {
    return State().loopVolume[Index(sound)] >= 0.0f;
}

void Audio::SetMuted(bool muted) {
    State().muted = muted;
    ApplyAudioGain();
}

bool Audio::muted() {
    return State().muted;
}

bool Audio::audible() {
    return !State().muted && !AudioListener::pause();
}

void SetAudioOutput(AudioOutput* output) {
    AudioState& s = State();
    s.output = output;
    if (!output) return;
    // The gain goes first so that the replayed loops start under the current mute and pause state.
    // The replay is not recorded, as the game asked for nothing new.
    output->SetGain(Gain());
    for (size_t i = 0; i < s.loopVolume.size(); ++i)
        if (s.loopVolume[i] >= 0.0f) output->StartLoop(static_cast<SoundId>(i), s.loopVolume[i]);
}

AudioOutput* audioOutput() {
    return State().output;
}

std::span<const SoundRequest> SoundRecord() {
    return State().record;
}

void ClearSoundRecord() {
    State().record.clear();
}

void ResetAudio() {
    AudioState& s = State();
    // The output has to hear the stops before the fill below, which erases the knowledge of which
    // loops were running.
    for (size_t i = 0; i < s.loopVolume.size(); ++i)
        if (s.loopVolume[i] >= 0.0f && s.output) s.output->StopLoop(static_cast<SoundId>(i));
    s.loopVolume.fill(-1.0f);
    s.muted = false;
    s.record.clear();
    ApplyAudioGain();
}

void ApplyAudioGain() {
    if (AudioOutput* out = State().output) out->SetGain(Gain());
}

} // namespace aisle
