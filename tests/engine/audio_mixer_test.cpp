// The mixer the window's audio thread runs, and the sounds it plays: driven
// here buffer by buffer, as the device would, without any device.
#include "engine/audio_mixer.h"
#include "engine/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace aisle {
namespace {

constexpr size_t kBuffer = SoundBank::kSampleRate / 100; // 10 ms

// Built on first use and then shared by all the tests, since generating the sounds again for each
// one would be wasted work. It lives until the program ends and so outlasts any mixer a test
// builds from it.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// The largest magnitude in the samples, 0 for an empty vector. It is taken in int because the
// magnitude of -32768 is 32768, which int16_t cannot hold.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Mixes the given time in buffers of kBuffer samples, the last one cut short when the length is
// not a multiple of it. Calling this moves the mixer on, so tests also use it with the result
// thrown away, just to let time pass.
std::vector<int16_t> MixFor(AudioMixer& mixer, float seconds) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * SoundBank::kSampleRate));
    for (size_t done = 0; done < out.size(); done += kBuffer)
        mixer.Mix(std::span(out).subspan(done, std::min(kBuffer, out.size() - done)));
    return out;
}

// A clip holds one value per sample period, so its size over the rate is its length. The cast
// comes before the division to keep the fraction; whole numbers would turn a 0.3 s clip into 0.
float Seconds(SoundId sound) {
    return static_cast<float>(Bank().clip(sound).size()) / SoundBank::kSampleRate;
}

TEST(SoundBankTest, EverySoundIsMadeShortAndWithinRange) {
    struct Case {
        SoundId sound;
        float maxSeconds;
    };
    // The loop checks the sounds listed here and no others, so a new SoundId needs its own row
    // with the longest length it may have.
    const Case cases[] = {{SoundId::Tap, 0.1f},           {SoundId::ItemLand, 0.3f},
                          {SoundId::BeltBeep, 0.2f},      {SoundId::Till, 1.0f},
                          {SoundId::Coins, 0.5f},         {SoundId::WinJingle, 1.5f},
                          {SoundId::StoreAmbience, 5.0f}, {SoundId::MapAmbience, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames<SoundId>::names[static_cast<size_t>(c.sound)]);
        const auto clip = Bank().clip(c.sound);
        ASSERT_FALSE(clip.empty());
        EXPECT_LE(Seconds(c.sound), c.maxSeconds);
        float peak = 0.0f;
        for (float s : clip)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << "audible";
        EXPECT_LE(peak, 0.8f) << "headroom for several at once";
        // A one-shot that stops near zero does not click; the loop has no end.
        if (c.sound != SoundId::StoreAmbience && c.sound != SoundId::MapAmbience) {
            EXPECT_LT(std::abs(clip.back()), 0.02f);
        }
    }
}

TEST(SoundBankTest, TheSoundsAreTheSameOnEveryRunAndTheAmbienceLoopsWithoutASeam) {
    // A second bank generates everything from scratch, so any dependence on the clock, an address
    // or an unseeded random source would show up as differing samples.
    const SoundBank again;
    for (int i = 0; i < kSoundCount; ++i) {
        const auto a = Bank().clip(static_cast<SoundId>(i));
        const auto b = again.clip(static_cast<SoundId>(i));
        // Given both ends of both ranges, std::equal also fails when the lengths differ, instead
        // of reading past the shorter clip.
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << i;
    }
    for (SoundId ambience : {SoundId::StoreAmbience, SoundId::MapAmbience}) {
        SCOPED_TRACE(EnumNames<SoundId>::names[static_cast<size_t>(ambience)]);
        const auto loop = Bank().clip(ambience);
        // The jump from the last sample back to the first is no bigger than a
        // step inside the loop.
        float largestStep = 0.0f;
        for (size_t i = 1; i < loop.size(); ++i)
            largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
        EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep);
    }
}

TEST(AudioMixerTest, AOneShotSoundsForItsLengthAndThenTheVoiceIsFree) {
    AudioMixer mixer(Bank());
    EXPECT_EQ(Peak(MixFor(mixer, 0.05f)), 0) << "silence before anything plays";
    mixer.Play(SoundId::Till, 1.0f);
    const auto sounding = MixFor(mixer, 0.2f);
    // 3000 is about 9 % of the int16_t range, so a sound mixed far too quietly fails here too.
    EXPECT_GT(Peak(sounding), 3000);
    // The voice is still held after 0.2 s, so Till has to last longer than that. Mixing its whole
    // length once more then surely passes its end.
    EXPECT_EQ(mixer.activeVoices(), 1);
    MixFor(mixer, Seconds(SoundId::Till));
    EXPECT_EQ(mixer.activeVoices(), 0);
    EXPECT_EQ(Peak(MixFor(mixer, 0.05f)), 0);
}

TEST(AudioMixerTest, VolumeScalesTheSound) {
    AudioMixer loud(Bank()), soft(Bank());
    loud.Play(SoundId::BeltBeep, 1.0f);
    soft.Play(SoundId::BeltBeep, 0.25f);
    const int loudPeak = Peak(MixFor(loud, 0.1f));
    const int softPeak = Peak(MixFor(soft, 0.1f));
    // The slack is a tenth of the expected peak plus 2 for rounding: with a loud peak of 8000 the
    // soft one must lie within 202 of 2000.
    EXPECT_NEAR(softPeak, loudPeak / 4, loudPeak / 40 + 2);
}

TEST(AudioMixerTest, ALoopPlaysOnUntilStoppedAndStartingItAgainOnlyChangesItsVolume) {
    AudioMixer mixer(Bank());
    mixer.StartLoop(SoundId::StoreAmbience, 1.0f);
    mixer.StartLoop(SoundId::StoreAmbience, 0.5f);
    MixFor(mixer, Seconds(SoundId::StoreAmbience) + 0.5f);
    EXPECT_EQ(mixer.activeVoices(), 1) << "one voice, still going after its length";
    EXPECT_GT(Peak(MixFor(mixer, 0.1f)), 0);
    mixer.StopLoop(SoundId::StoreAmbience);
    // The peak covers the whole stretch after StopLoop, so the loop must be silent from the very
    // next sample, with no tail fading out.
    EXPECT_EQ(Peak(MixFor(mixer, 0.05f)), 0);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixerTest, MoreEffectsThanVoicesTakeTheOldestOneShotsPlaceAndKeepTheLoop) {
    AudioMixer mixer(Bank());
    mixer.StartLoop(SoundId::StoreAmbience, 0.3f);
    // With the loop this makes kVoices + 6 requests, six more than there are voices. The loop is
    // the oldest of them all, so a mixer that simply replaced its oldest voice would lose it.
    for (int i = 0; i < AudioMixer::kVoices + 5; ++i)
        mixer.Play(SoundId::Till, 0.1f);
    // One short buffer lets the mixer take up the waiting requests before the voices are counted.
    MixFor(mixer, 0.01f);
    EXPECT_EQ(mixer.activeVoices(), AudioMixer::kVoices);
    // Once the effects have rung out, the loop is what remains.
    MixFor(mixer, Seconds(SoundId::Till));
    EXPECT_EQ(mixer.activeVoices(), 1);
}

TEST(AudioMixerTest, GainZeroFadesToSilenceWithinTheFadeAndBackAgain) {
    AudioMixer mixer(Bank());
    mixer.StartLoop(SoundId::StoreAmbience, 1.0f);
    // The loop must already be sounding when the gain drops, so that a real fade is tested. The
    // muted start in the next test is the other case, where no fade may be heard.
    MixFor(mixer, 0.1f);
    mixer.SetGain(0.0f);
    // Exactly the fade time is mixed and ignored; from the sample after it the output must be
    // zero, not merely quiet.
    MixFor(mixer, AudioMixer::kFadeSeconds);
    EXPECT_EQ(Peak(MixFor(mixer, 0.1f)), 0);
    EXPECT_EQ(mixer.activeVoices(), 1) << "muted, not stopped";
    mixer.SetGain(1.0f);
    EXPECT_GT(Peak(MixFor(mixer, 0.1f)), 0);
}

TEST(AudioMixerTest, AMixerMutedBeforeAnythingPlaysIsSilentFromTheFirstSample) {
    AudioMixer mixer(Bank());
    // Set before the first buffer is mixed, the gain has to apply at once. Fading down from full
    // volume would let the start of both sounds through.
    mixer.SetGain(0.0f);
    mixer.StartLoop(SoundId::StoreAmbience, 1.0f);
    mixer.Play(SoundId::Till, 1.0f);
    EXPECT_EQ(Peak(MixFor(mixer, 0.05f)), 0);
}

TEST(AudioMixerTest, RequestsBeyondTheQueueBeforeTheDeviceTakesThemAreDropped) {
    AudioMixer mixer(Bank());
    // The ids go round in turn, so the first kSoundCount requests already name each sound once and
    // the ten too many at the end are repeats. This needs a queue of at least kSoundCount places.
    for (uint32_t i = 0; i < AudioMixer::kQueueSize + 10; ++i)
        mixer.StartLoop(static_cast<SoundId>(i % kSoundCount), 0.1f);
    MixFor(mixer, 0.01f);
    // The count can be reached only while kVoices is at least kSoundCount. Repeated requests for a
    // running loop must not take a second voice.
    EXPECT_EQ(mixer.activeVoices(), kSoundCount) << "one loop per sound, whatever was dropped";
}

} // namespace
} // namespace aisle
