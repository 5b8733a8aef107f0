/*
 * Runs a scene's ambience loop while its component is enabled, and flips the player's mute choice,
 * which SoundSave applies at once and writes at a later save.
 */
#include "core/scene_sound.h"

#include "core/sound_file.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/ui/text.h"

namespace aisle {

void SceneSound::Start() {
    AudioListener::SetPause(false);
    started_ = true;
    if (ambienceVolume > 0.0f) Audio::PlayLoop(ambience, ambienceVolume);
}

void SceneSound::OnEnable() {
    // The first enable comes before Start, which starts the loop.
    if (started_ && ambienceVolume > 0.0f) Audio::PlayLoop(ambience, ambienceVolume);
}

void SceneSound::OnDisable() {
    if (ambienceVolume > 0.0f) Audio::StopLoop(ambience);
}

void SoundSwitch::OnEnable() {
    ShowState();
}

void SoundSwitch::Toggle() {
    SoundSave::SetMuted(!SoundSave::isMuted);
    ShowState();
}

void SoundSwitch::ShowState() {
    // Without a Text to be found the switch still toggles; only the caption is skipped.
    if (Text* caption = gameObject().GetComponentInChildren<Text>())
        caption->text = SoundSave::isMuted ? kOffText : kOnText;
}

} // namespace aisle
