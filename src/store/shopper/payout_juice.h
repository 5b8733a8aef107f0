#pragma once
// The result panel's show of the pay-out, once per run: coins fly from the money left to
// the wallet one after another, each adding its share to the wallet's
// label as it arrives (with the coins' clink), and a glow pulses over the
// store's progress bar while the bar fills. It only shows what the result
// has already booked: the wallet is paid when the panel starts, the coins
// just count the label up to it. A later pay-out while the panel shows (the
// bonus wheel's) flies in the same way.
//
// Scene data, beside the LevelResult:
//   { "type": "PayoutJuice", "result": "<LevelResult>", "source": "<money label>",
//     "walletText": "<wallet label>", "coins": ["<coin image>", ...], "glow": "<image over the bar's fill>" }
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace aisle {

class LevelResult;

class PayoutJuice : public Component {
  public:
    static constexpr std::string_view kTypeName = "PayoutJuice";
    template <class F> static void Reflect(F& f) {
        f.data("result", &PayoutJuice::result)
            .data("source", &PayoutJuice::source)
            .data("walletText", &PayoutJuice::walletText)
            .data("coins", &PayoutJuice::coins)
            .data("glow", &PayoutJuice::glow)
            .data("flightSeconds", &PayoutJuice::flightSeconds)
            .data("launchGap", &PayoutJuice::launchGap)
            .state("shownMoney", &PayoutJuice::shownMoney)
            .state("coinsToFly", &PayoutJuice::coinsToFly)
            .state("coinsLanded", &PayoutJuice::coinsLanded)
            .state("timer", &PayoutJuice::timer);
    }

    // The pay-out each coin stands for, at most; fewer coins than that fly
    // when the panel has fewer.
    static constexpr int32_t kMoneyPerCoin = 5;
    // How high a coin's arc bulges, in canvas units, halfway.
    static constexpr float kArcHeight = 160.0f;

    // ---- scene data ----
    Ref<LevelResult> result;
    Ref<RectTransform> source;
    Ref<Text> walletText;
    std::vector<Ref<RectTransform>> coins;
    Ref<Image> glow;
    float flightSeconds = 0.6f;
    float launchGap = 0.09f;

    // ---- working state ----
    int32_t shownMoney = 0; // what the wallet's label says
    int coinsToFly = 0;
    int coinsLanded = 0;
    float timer = 0.0f; // since the first coin left

    void FixedUpdate() override;
    bool done() const { return armed_ && coinsLanded >= coinsToFly; }

    // Where a coin is, 0..1 of its way, on an eased arc from `from` to `to`.
    static glm::vec2 CoinAt(glm::vec2 from, glm::vec2 to, float progress);

  private:
    void Arm();
    // Sends the coins for `amount` on their way, the label `amount` below the wallet.
    void Launch(int32_t amount);
    void ShowWallet(int32_t money);
    void StepCoins();
    void StepGlow();
    // Canvas units per screen pixel of the coins' parent, and its centre on the screen.
    bool ParentFrame(const RectTransform& coin, glm::vec2& centre, float& unitsPerPixel) const;

    bool armed_ = false;
    int32_t paid_ = 0;
    int32_t shownLabel_ = -1;
};

} // namespace aisle
