"""The generators' sound pieces, shared by every store and the world map:
the scene's sound object (it lets the sound in once the scene plays, and
plays the scene's ambience: the store's murmur, the map's breeze and birds)
and the options' sound switch."""

from store_ui import button

STORE_AMBIENCE_VOLUME = 0.35
# Outdoors is quieter than the store: the breeze sits under the taps and coins.
MAP_AMBIENCE_VOLUME = 0.25


def scene_sound_entry(ambience_volume=0.0, ambience="StoreAmbience"):
    """A volume of 0 gives the scene no ambience loop."""
    sound = {"type": "SceneSound", "ambience": ambience, "ambienceVolume": ambience_volume}
    return {"id": "sound", "name": "SceneSound", "components": [sound]}


def sound_switch_button(rect_component, color, make_button=button):
    """The caption shows the state ("Sound: On" or "Sound: Off") once the
    switch wakes; the press turns the sound off or on again. `make_button`
    gives the button its menu's look."""
    return make_button("soundSwitch", "SoundButton", rect_component, "Sound: On", "soundSwitch:SoundSwitch", "Toggle",
                  color=color, extra_components=[{"type": "SoundSwitch"}])
