#include "store/shopper/payout_juice.h"

#include "core/game_play.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/time.h"
#include "store/shopper/level_result.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace aisle {

namespace {
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
} // namespace

glm::vec2 PayoutJuice::CoinAt(glm::vec2 from, glm::vec2 to, float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const glm::vec2 along = from + (to - from) * SmoothStep(p);
    // Up and over: the bulge is across the way, toward the top of the screen.
    return along + glm::vec2(0.0f, kArcHeight * std::sin(std::numbers::pi_v<float> * p));
}

void PayoutJuice::Arm() {
    armed_ = true;
    const LevelResult* r = result.get();
    Launch(r ? std::max(r->levelMoney, 0) : 0);
}

void PayoutJuice::Launch(int32_t amount) {
    paid_ = amount;
    const int slots = static_cast<int>(coins.size());
    coinsToFly =
        paid_ > 0 ? std::clamp((paid_ + kMoneyPerCoin - 1) / kMoneyPerCoin, 1, std::max(slots, 1)) : 0;
    if (slots == 0) coinsToFly = 0;
    coinsLanded = 0;
    timer = 0.0f;
    shownMoney = GamePlay::globalMoney - paid_;
    ShowWallet(shownMoney);
}

void PayoutJuice::ShowWallet(int32_t money) {
    Text* label = walletText.get();
    // Only a change is written: the label is not rebuilt on every step.
    if (!label || money == shownLabel_) return;
    shownLabel_ = money;
    label->text = std::to_string(money) + "$";
}

void PayoutJuice::FixedUpdate() {
    if (!armed_) {
        // The result pays in its Start, which comes before the first step.
        if (!result.get()) return;
        Arm();
    }
    StepCoins();
    StepGlow();
}

bool PayoutJuice::ParentFrame(const RectTransform& coin, glm::vec2& centre, float& unitsPerPixel) const {
    Transform* parent = coin.transform().parent();
    const auto* frame = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!frame) return false;
    const Rect screen = frame->ScreenRect();
    const Rect local = frame->rect();
    if (screen.width <= 0.0f) return false;
    centre = screen.center();
    unitsPerPixel = local.width / screen.width;
    return true;
}

void PayoutJuice::StepCoins() {
    if (coinsLanded >= coinsToFly) {
        // A later pay-out (the bonus wheel's) flies in as a burst of its own;
        // anything else that moves the wallet shows at once.
        if (GamePlay::globalMoney > shownMoney && !coins.empty()) {
            Launch(GamePlay::globalMoney - shownMoney);
        } else {
            shownMoney = GamePlay::globalMoney;
            ShowWallet(shownMoney);
            return;
        }
    }
    timer += Time::fixedDeltaTime;
    const RectTransform* from = source.get();
    const Text* to = walletText.get();
    const RectTransform* toRect = to ? to->gameObject().GetComponent<RectTransform>() : nullptr;
    for (int i = coinsLanded; i < coinsToFly; ++i) {
        RectTransform* coin = coins[static_cast<size_t>(i)].get();
        const float progress = (timer - launchGap * static_cast<float>(i)) / flightSeconds;
        if (progress < 0.0f) break; // the later coins have not left yet
        if (progress >= 1.0f) {
            // Coins land in the order they left: this one is the next.
            if (coin) coin->gameObject().SetActive(false);
            ++coinsLanded;
            const bool last = coinsLanded == coinsToFly;
            shownMoney = last ? GamePlay::globalMoney
                              : std::min(GamePlay::globalMoney, shownMoney + paid_ / coinsToFly);
            ShowWallet(shownMoney);
            Audio::Play(SoundId::Coins, last ? 1.0f : 0.6f);
            continue;
        }
        if (!coin) continue;
        coin->gameObject().SetActive(true);
        glm::vec2 centre;
        float unitsPerPixel = 1.0f;
        if (!from || !toRect || !ParentFrame(*coin, centre, unitsPerPixel)) continue;
        const glm::vec2 a = (from->ScreenRect().center() - centre) * unitsPerPixel;
        const glm::vec2 b = (toRect->ScreenRect().center() - centre) * unitsPerPixel;
        coin->anchoredPosition = CoinAt(a, b, progress);
    }
}

void PayoutJuice::StepGlow() {
    Image* g = glow.get();
    if (!g) return;
    const LevelResult* r = result.get();
    const bool filling = r && !r->isDone && r->remainingMoney > 0.0f;
    if (filling) {
        g->color.a = 0.45f + 0.3f * std::sin(12.0f * Time::time());
    } else {
        g->color.a = std::max(0.0f, g->color.a - 2.0f * Time::fixedDeltaTime); // fades once the bar is full
    }
}

} // namespace aisle
