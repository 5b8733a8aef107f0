#pragma once
// The sound of a scene. The boot keeps everything silent (Game::DoOnce
// pauses the listener); a played scene lets the sound in when it starts and
// plays its ambience loop for as long as it is active.
#include "platform/audio.h"

#include <string_view>

namespace aisle {

class SceneSound : public Component {
  public:
    static constexpr std::string_view kTypeName = "SceneSound";
    template <class F> static void Reflect(F& f) {
        f.data("ambience", &SceneSound::ambience).data("ambienceVolume", &SceneSound::ambienceVolume);
    }

    SoundId ambience = SoundId::StoreAmbience;
    // 0: the scene has no ambience.
    float ambienceVolume = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool started_ = false;
};

// The options' sound switch: a button whose caption says the state and whose
// press turns the sound off or on again.
class SoundSwitch : public Component {
  public:
    static constexpr std::string_view kTypeName = "SoundSwitch";
    template <class F> static void Reflect(F& f) { f.method("Toggle", &SoundSwitch::Toggle); }

    static constexpr std::string_view kOnText = "Sound: On";
    static constexpr std::string_view kOffText = "Sound: Off";

    void OnEnable() override;
    void Toggle();

  private:
    void ShowState();
};

} // namespace aisle
