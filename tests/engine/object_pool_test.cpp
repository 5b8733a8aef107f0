// Objects and components come from pooled storage: every block is aligned and
// separate from every other, whatever its size, and a component that asks for
// more alignment than the pool's gets it.
#include "engine/object_pool.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/type_registration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace aisle {
namespace {

class WideProbe : public Component {
  public:
    static constexpr std::string_view kTypeName = "WideProbe";
    template <class F> static void Reflect(F&) {}
    alignas(64) float lanes[16] = {};
};
[[maybe_unused]] const auto& kWideProbeType = RegisterType<WideProbe>();

TEST(ObjectPool, BlocksOfEverySizeAreAlignedAndKeepTheirOwnBytes) {
    std::vector<std::pair<void*, std::size_t>> blocks;
    // Two rounds, so the second is served from what the first gave back.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t size = 1; size <= 1100; size += 7) {
            void* block = pool::Allocate(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
            std::memset(block, static_cast<int>(size & 0xff), size);
            blocks.emplace_back(block, size);
        }
        for (const auto& [block, size] : blocks) {
            const auto* bytes = static_cast<const unsigned char*>(block);
            for (std::size_t i = 0; i < size; ++i)
                ASSERT_EQ(bytes[i], size & 0xff) << "block of " << size << " overwritten at " << i;
        }
        for (const auto& [block, size] : blocks)
            pool::Release(block, size);
        blocks.clear();
    }
}

TEST(ObjectPool, ObjectsAndComponentsLiveThroughLoadsAndAnOverAlignedOneIsAligned) {
    Runtime::Get().Reset();
    for (int load = 0; load < 3; ++load) {
        std::vector<WideProbe*> probes;
        for (int i = 0; i < 300; ++i) {
            GameObject* go = Scene::Create("Box" + std::to_string(i));
            auto* probe = go->AddComponent<WideProbe>();
            probe->lanes[15] = static_cast<float>(i);
            probes.push_back(probe);
        }
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(probes[i]->lanes) % 64, 0u);
            EXPECT_EQ(probes[i]->lanes[15], static_cast<float>(i));
            EXPECT_EQ(probes[i]->gameObject().name, "Box" + std::to_string(i));
        }
        Runtime::Get().Reset();
    }
}

} // namespace
} // namespace aisle
