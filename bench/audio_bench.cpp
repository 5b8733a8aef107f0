// Cost of one 10 ms buffer of the mixer the window's audio thread runs, with
// the store's ambience under a handful of effects, up to every voice busy,
// and proof that mixing allocates nothing.
#include "allocation_counter.h"
#include "engine/audio_mixer.h"
#include "engine/sound_bank.h"

#include <benchmark/benchmark.h>

#include <array>

namespace aisle::bench {
namespace {

constexpr size_t kBuffer = SoundBank::kSampleRate / 100;

const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

void BM_MixTenMilliseconds(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    AudioMixer mixer(Bank());
    mixer.StartLoop(SoundId::StoreAmbience, 0.35f);
    std::array<int16_t, kBuffer> out{};
    const uint64_t before = AllocationCount();
    int buffers = 0;
    for (auto _ : state) {
        // Effects are asked for again as they ring out, so the voice count holds.
        if (buffers++ % 10 == 0)
            for (int i = 0; i < effects; ++i)
                mixer.Play(static_cast<SoundId>(i % (kSoundCount - 1)), 0.5f);
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    if (allocations != 0) state.SkipWithError("mixing allocated");
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations));
}
BENCHMARK(BM_MixTenMilliseconds)->Arg(0)->Arg(4)->Arg(AudioMixer::kVoices - 1);

void BM_MakeTheSounds(benchmark::State& state) {
    for (auto _ : state) {
        const SoundBank bank;
        benchmark::DoNotOptimize(bank.clip(SoundId::StoreAmbience).data());
    }
}
BENCHMARK(BM_MakeTheSounds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
