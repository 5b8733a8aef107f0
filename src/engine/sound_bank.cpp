#include "engine/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace aisle {
namespace {

constexpr float kRate = static_cast<float>(SoundBank::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Seconds(size_t i) {
    return static_cast<float>(i) / kRate;
}

// A short linear rise and fall at the ends keeps a clip from clicking.
void FadeEnds(std::vector<float>& s, float in, float out) {
    const size_t nIn = std::min(s.size(), static_cast<size_t>(in * kRate));
    const size_t nOut = std::min(s.size(), static_cast<size_t>(out * kRate));
    for (size_t i = 0; i < nIn; ++i)
        s[i] *= static_cast<float>(i) / static_cast<float>(nIn);
    for (size_t i = 0; i < nOut; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(nOut);
}

// Adds a decaying tone starting at `start` seconds: a sine whose pitch glides
// from f0 to f1, with a few quieter harmonics for colour.
void AddTone(std::vector<float>& s, float start, float length, float f0, float f1, float amp, float decay,
             std::initializer_list<float> harmonics = {}) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    float phase = 0.0f;
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
        const float t = Seconds(i);
        const float f = f0 + (f1 - f0) * (t / length);
        phase += kTwoPi * f / kRate;
        float v = std::sin(phase);
        float h = 2.0f;
        for (float weight : harmonics) {
            v += weight * std::sin(phase * h);
            h += 1.0f;
        }
        s[first + i] += amp * v * std::exp(-decay * t);
    }
}

// Deterministic white noise: the same samples on every run.
class Noise {
  public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) * 2.0f - 1.0f;
    }

  private:
    uint32_t state_ = 0x5eedu;
};

void AddNoiseBurst(std::vector<float>& s, float start, float length, float amp, float decay,
                   float smoothing) {
    Noise noise;
    float low = 0.0f;
    const size_t first = static_cast<size_t>(start * kRate);
    for (size_t i = 0; i < static_cast<size_t>(length * kRate) && first + i < s.size(); ++i) {
        low += (noise.Next() - low) * smoothing; // a one-pole low-pass: a thud, not a hiss
        s[first + i] += amp * low * std::exp(-decay * Seconds(i));
    }
}

void Normalise(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float v : s)
        top = std::max(top, std::abs(v));
    if (top <= 0.0f) return;
    for (float& v : s)
        v *= peak / top;
}

// A soft click of a finger on glass.
std::vector<float> MakeTap() {
    auto s = Silence(0.05f);
    AddTone(s, 0.0f, 0.05f, 1500.0f, 1100.0f, 1.0f, 90.0f);
    FadeEnds(s, 0.001f, 0.01f);
    Normalise(s, 0.5f);
    return s;
}

// A product dropping into the basket: a low thump and a rattle of wire.
std::vector<float> MakeItemLand() {
    auto s = Silence(0.16f);
    AddTone(s, 0.0f, 0.16f, 190.0f, 80.0f, 1.0f, 28.0f);
    AddNoiseBurst(s, 0.0f, 0.08f, 0.5f, 60.0f, 0.25f);
    AddTone(s, 0.01f, 0.1f, 2400.0f, 2300.0f, 0.12f, 50.0f);
    FadeEnds(s, 0.002f, 0.03f);
    Normalise(s, 0.7f);
    return s;
}

// The scanner's beep as the belt takes a product.
std::vector<float> MakeBeltBeep() {
    auto s = Silence(0.11f);
    AddTone(s, 0.0f, 0.11f, 1760.0f, 1760.0f, 1.0f, 4.0f, {0.0f, 0.18f});
    FadeEnds(s, 0.004f, 0.02f);
    Normalise(s, 0.45f);
    return s;
}

// The till's drawer: a click, then two bell strikes.
std::vector<float> MakeTill() {
    auto s = Silence(0.8f);
    AddNoiseBurst(s, 0.0f, 0.04f, 0.6f, 80.0f, 0.6f);
    AddTone(s, 0.05f, 0.75f, 2093.0f, 2093.0f, 0.8f, 5.0f, {0.0f, 0.0f, 0.2f});
    AddTone(s, 0.05f, 0.75f, 2637.0f, 2637.0f, 0.5f, 6.0f);
    AddTone(s, 0.16f, 0.64f, 3136.0f, 3136.0f, 0.6f, 6.0f);
    FadeEnds(s, 0.001f, 0.1f);
    Normalise(s, 0.6f);
    return s;
}

// Two coins meeting.
std::vector<float> MakeCoins() {
    auto s = Silence(0.3f);
    AddTone(s, 0.0f, 0.22f, 1568.0f, 1568.0f, 0.8f, 14.0f, {0.0f, 0.3f});
    AddTone(s, 0.06f, 0.24f, 2349.0f, 2349.0f, 0.8f, 12.0f, {0.0f, 0.25f});
    FadeEnds(s, 0.001f, 0.05f);
    Normalise(s, 0.5f);
    return s;
}

// Up a major chord and ringing out on the octave.
std::vector<float> MakeWinJingle() {
    auto s = Silence(1.2f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float start = 0.12f * static_cast<float>(i);
        AddTone(s, start, last ? 0.8f : 0.3f, notes[i], notes[i], 0.7f, last ? 3.0f : 8.0f, {0.25f, 0.1f});
    }
    FadeEnds(s, 0.003f, 0.15f);
    Normalise(s, 0.55f);
    return s;
}

// n samples of white noise through two one-pole low passes (the smaller the
// pole, the deeper the rumble), whose last half second is crossfaded into
// its start so the clip loops without a seam.
std::vector<float> LoopingNoise(size_t n, float pole, float secondPole) {
    const size_t blend = static_cast<size_t>(0.5f * kRate);
    std::vector<float> noise(n + blend);
    Noise white;
    float low = 0.0f, lower = 0.0f;
    for (float& v : noise) {
        low += (white.Next() - low) * pole;
        lower += (low - lower) * secondPole;
        v = lower;
    }
    for (size_t i = 0; i < blend; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(blend);
        noise[i] = noise[i] * w + noise[n + i] * (1.0f - w);
    }
    noise.resize(n);
    return noise;
}

// A quiet room: a soft murmur of filtered noise over the hum of the lights,
// four seconds that loop without a seam. The hum's frequencies fit whole
// cycles into the loop and the noise's last half second is crossfaded into
// its start.
std::vector<float> MakeStoreAmbience() {
    constexpr float kLoop = 4.0f;
    const size_t n = static_cast<size_t>(kLoop * kRate);
    std::vector<float> s = LoopingNoise(n, 0.05f, 0.05f);
    for (size_t i = 0; i < n; ++i) {
        const float t = Seconds(i);
        const float swell = 0.8f + 0.2f * std::sin(kTwoPi * 0.25f * t); // one slow breath per loop
        s[i] = s[i] * 6.0f * swell + 0.05f * std::sin(kTwoPi * 120.0f * t) +
               0.025f * std::sin(kTwoPi * 240.0f * t);
    }
    Normalise(s, 0.25f);
    return s;
}

// Outdoors on a mild day: a breeze of low, slowly swelling noise, a far-off
// hum of the town and now and then a bird. Six seconds that loop without a
// seam: the swell and the hum fit whole cycles into the loop, the noise's
// last half second is crossfaded into its start, and every chirp has rung
// out before the loop ends.
std::vector<float> MakeMapAmbience() {
    constexpr float kLoop = 6.0f;
    const size_t n = static_cast<size_t>(kLoop * kRate);
    // Lower than the store's murmur: a breeze has no voices in it.
    std::vector<float> s = LoopingNoise(n, 0.02f, 0.03f);
    for (size_t i = 0; i < n; ++i) {
        const float t = Seconds(i);
        // Two gusts per loop, and the town's hum far away.
        const float gust = 0.7f + 0.3f * std::sin(kTwoPi * t / (kLoop * 0.5f));
        s[i] = s[i] * 14.0f * gust + 0.012f * std::sin(kTwoPi * 90.0f * t);
    }
    // A bird's call: a few quick rising chirps, then a reply from another
    // bird later on, lower and slower.
    struct Chirp {
        float start, length, from, to, amp;
    };
    constexpr Chirp kChirps[] = {
        {0.7f, 0.07f, 3200.0f, 4200.0f, 0.09f},  {0.82f, 0.07f, 3300.0f, 4400.0f, 0.08f},
        {0.94f, 0.1f, 3400.0f, 4700.0f, 0.07f},  {2.9f, 0.16f, 2500.0f, 2100.0f, 0.06f},
        {3.15f, 0.16f, 2500.0f, 2100.0f, 0.05f}, {4.6f, 0.06f, 3800.0f, 4600.0f, 0.05f},
        {4.7f, 0.06f, 3800.0f, 4600.0f, 0.045f}};
    for (const Chirp& c : kChirps)
        AddTone(s, c.start, c.length, c.from, c.to, c.amp, 25.0f, {0.15f});
    Normalise(s, 0.25f);
    return s;
}

} // namespace

SoundBank::SoundBank() {
    clips_[static_cast<size_t>(SoundId::Tap)] = MakeTap();
    clips_[static_cast<size_t>(SoundId::ItemLand)] = MakeItemLand();
    clips_[static_cast<size_t>(SoundId::BeltBeep)] = MakeBeltBeep();
    clips_[static_cast<size_t>(SoundId::Till)] = MakeTill();
    clips_[static_cast<size_t>(SoundId::Coins)] = MakeCoins();
    clips_[static_cast<size_t>(SoundId::WinJingle)] = MakeWinJingle();
    clips_[static_cast<size_t>(SoundId::StoreAmbience)] = MakeStoreAmbience();
    clips_[static_cast<size_t>(SoundId::MapAmbience)] = MakeMapAmbience();
}

} // namespace aisle
