// What the game asks of the sound: the record every backend keeps, the
// device output a window installs, muting and the listener's pause.
#include "engine/audio_output.h"
#include "engine/runtime.h"
#include "platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aisle {
namespace {

// An output that writes down what reaches it, as a device would hear it.
class FakeOutput final : public AudioOutput {
  public:
    std::vector<std::string> heard;
    // Starts at a value no real gain has, so a test that then reads 1 knows that the output was
    // told.
    float gain = -1.0f;
    // The volume is left out of the note, so these tests compare the order and kind of calls.
    // Clamping is checked on the record instead.
    void Play(SoundId sound, float) override { heard.push_back("play " + Name(sound)); }
    void StartLoop(SoundId sound, float) override { heard.push_back("loop " + Name(sound)); }
    void StopLoop(SoundId sound) override { heard.push_back("stop " + Name(sound)); }
    void SetGain(float g) override { gain = g; }
    static std::string Name(SoundId sound) {
        return std::string(EnumNames<SoundId>::names[static_cast<size_t>(sound)]);
    }
};

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        AudioListener::SetPause(false);
    }
    void TearDown() override {
        // Taken out before the reset, because the reset sends stops for running loops to the
        // installed output, and the fake one was a local of the test body that has already ended.
        SetAudioOutput(nullptr);
        Runtime::Get().Reset();
        AudioListener::SetPause(false);
    }
    // Uses the same wording as the fake output, so expected lists read alike whether they come
    // from the record or from a device.
    static std::vector<std::string> Recorded() {
        std::vector<std::string> out;
        for (const SoundRequest& r : SoundRecord()) {
            const char* kind = r.kind == SoundRequestKind::Play        ? "play "
                               : r.kind == SoundRequestKind::StartLoop ? "loop "
                                                                       : "stop ";
            out.push_back(kind + FakeOutput::Name(r.sound));
        }
        return out;
    }
};

TEST_F(AudioTest, TheRecordKeepsEveryRequestInOrderWithoutADevice) {
    Audio::Play(SoundId::Tap);
    Audio::PlayLoop(SoundId::StoreAmbience, 0.3f);
    Audio::PlayLoop(SoundId::StoreAmbience, 0.3f); // already playing at that volume: nothing new
    Audio::Play(SoundId::ItemLand, 2.0f);
    Audio::StopLoop(SoundId::StoreAmbience);
    Audio::StopLoop(SoundId::StoreAmbience); // not playing: nothing
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"play Tap", "loop StoreAmbience", "play ItemLand",
                                                    "stop StoreAmbience"}));
    // Index 2 is the item landing, asked for at 2 and stored as 1. It sits there because the
    // repeated loop request before it left no entry.
    EXPECT_EQ(SoundRecord()[2].volume, 1.0f) << "volumes are clamped";
    EXPECT_FALSE(Audio::IsLooping(SoundId::StoreAmbience));
}

TEST_F(AudioTest, TheRecordStaysBoundedAndKeepsTheLatest) {
    // Three times the capacity, so the record has to discard old entries repeatedly, not just
    // once.
    for (size_t i = 0; i < kSoundRecordCapacity * 3; ++i)
        Audio::Play(i % 2 ? SoundId::Coins : SoundId::Tap);
    Audio::Play(SoundId::Till);
    // An upper bound and not an exact size: how many entries are discarded at a time is left open,
    // as long as the newest one survives.
    EXPECT_LE(SoundRecord().size(), kSoundRecordCapacity);
    EXPECT_EQ(SoundRecord().back().sound, SoundId::Till);
}

TEST_F(AudioTest, AnInstalledOutputHearsTheLoopsAlreadyPlayingAndWhatFollows) {
    Audio::PlayLoop(SoundId::StoreAmbience, 0.3f);
    FakeOutput out;
    // Installing an output replays the loops in progress, otherwise ambience started before the
    // window opened would stay silent. The current gain is passed along too, which the last check
    // confirms.
    SetAudioOutput(&out);
    Audio::Play(SoundId::BeltBeep);
    Audio::StopLoop(SoundId::StoreAmbience);
    EXPECT_EQ(out.heard,
              (std::vector<std::string>{"loop StoreAmbience", "play BeltBeep", "stop StoreAmbience"}));
    EXPECT_EQ(out.gain, 1.0f);
}

TEST_F(AudioTest, MutingOrPausingTheListenerSilencesTheOutputAndOnlyBothClearedLetItBack) {
    FakeOutput out;
    SetAudioOutput(&out);
    struct Case {
        bool muted, paused;
        float gain;
    };
    // The cases run on one output without a reset, so each begins from the state before it. Going
    // from muted to paused clears one reason for silence and sets the other, and the result must
    // still be silent.
    const Case cases[] = {{false, false, 1.0f}, {true, false, 0.0f}, {false, true, 0.0f}, {true, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.muted ? "muted" : "on") + (c.paused ? ", paused" : ""));
        Audio::SetMuted(c.muted);
        AudioListener::SetPause(c.paused);
        EXPECT_EQ(out.gain, c.gain);
        EXPECT_EQ(Audio::audible(), c.gain > 0.0f);
    }
}

TEST_F(AudioTest, TheApplicationsPauseAndResumePauseAndResumeTheListener) {
    FakeOutput out;
    SetAudioOutput(&out);
    Runtime::Get().NotifyPause(true);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(out.gain, 0.0f);
    Runtime::Get().NotifyPause(false);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(out.gain, 1.0f);
    // The player's switch outlives a pause and resume.
    Audio::SetMuted(true);
    // Resuming recomputes the gain from both switches. Setting it straight to 1 would switch the
    // sound back on against the player's choice.
    Runtime::Get().NotifyPause(true);
    Runtime::Get().NotifyPause(false);
    EXPECT_EQ(out.gain, 0.0f);
}

TEST_F(AudioTest, TheRuntimesResetStopsTheLoopsAndForgetsTheRecord) {
    FakeOutput out;
    SetAudioOutput(&out);
    Audio::PlayLoop(SoundId::StoreAmbience);
    Audio::SetMuted(true);
    Runtime::Get().Reset();
    EXPECT_TRUE(SoundRecord().empty());
    EXPECT_FALSE(Audio::IsLooping(SoundId::StoreAmbience));
    EXPECT_FALSE(Audio::muted());
    // The stop must reach the output as well. Clearing just the bookkeeping would leave the device
    // looping a sound that nothing tracks any more.
    EXPECT_EQ(out.heard.back(), "stop StoreAmbience");
}

} // namespace
} // namespace aisle
