// The autoplay bot's visit to the real-money shop, once per bot: the page is
// opened from the box shop, the cheapest pack bought through the store's buy
// overlay, the wallet's label checked for its money, then the purchases
// restored, which pays nothing again; the way back leads through the box
// shop to the map's play panel.
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/scene.h"

#include <charconv>
#include <optional>

namespace aisle {

namespace {

constexpr int kSettleFrames = 4;

std::optional<int> Wallet() {
    const GameObject* label = autoplay::Shown(map_paths::kShopRealMoney);
    if (!label) return std::nullopt;
    const std::string text = autoplay::LabelOf(*label);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

} // namespace

bool Autoplay::VisitShopReal() {
    const auto onPage = [] { return autoplay::Shown(map_paths::kShopRealMenu) != nullptr; };
    if (!shopRealVisited_ && !onPage()) {
        GameObject* packs = autoplay::Shown(map_paths::kShopRealButton);
        if (packs) {
            if (!Step(kSettleFrames)) return false;
            driver_.Press(*packs);
            if (!WaitFor(onPage, "the real-money shop")) return false;
        }
    }
    if (onPage() && !shopRealVisited_) {
        shopRealVisited_ = true;
        if (!Step(kSettleFrames)) return false;
        GameObject* buy = autoplay::Shown(map_paths::kPackButtons[0]);
        if (!buy) return Fail("the real-money shop shows no first pack");
        const std::optional<int> before = Wallet();
        confirmPurchase_ = true;
        driver_.Press(*buy);
        // The overlay is answered "Buy" by AnswerPopups; the cover goes when the shop has paid.
        if (!Step(2)) return false;
        if (!WaitFor([] { return !autoplay::Overlay() && !autoplay::Shown(map_paths::kPurchasePanel); },
                     "the store's answer to a pack"))
            return false;
        confirmPurchase_ = false;
        const std::optional<int> after = Wallet();
        if (!before || !after || *after <= *before)
            return Fail("the pack bought paid nothing into the wallet");
        report_.packBought = autoplay::LabelOf(*buy) + " pack (+" + std::to_string(*after - *before) + "$)";

        if (!Step(kSettleFrames)) return false;
        if (!WaitFor([] { return autoplay::Shown(map_paths::kRestoreButton) != nullptr; },
                     "the restore button"))
            return false;
        driver_.Press(*autoplay::Shown(map_paths::kRestoreButton));
        if (!WaitFor(
                [] {
                    return autoplay::Shown(map_paths::kRestoreComplete) ||
                           autoplay::Shown(map_paths::kRestoreFail);
                },
                "the restore's answer"))
            return false;
        report_.purchasesRestored = autoplay::Shown(map_paths::kRestoreComplete) != nullptr;
        if (Wallet() != after) return Fail("the restore paid a pack again");
        if (!WaitFor([] { return !autoplay::Shown(map_paths::kRestoreBackground); },
                     "the restore's message to go"))
            return false;
    }
    if (onPage()) {
        GameObject* back = autoplay::Shown(map_paths::kShopRealBack);
        if (!back) return Fail("the real-money shop has no way back");
        driver_.Press(*back);
        if (!WaitFor([] { return autoplay::Shown(map_paths::kShopMenu) != nullptr; },
                     "the box shop after the packs"))
            return false;
    }
    if (GameObject* shopBack = autoplay::Shown(map_paths::kShopBack)) {
        if (!Step(kSettleFrames)) return false;
        driver_.Press(*shopBack);
    }
    return WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel after the shops");
}

} // namespace aisle
