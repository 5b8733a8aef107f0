#pragma once
// Shop: the map's box shop. The wallet buys loot boxes here; a rewarded
// video gives 100 money once per run of the game, and another gives the free
// bundle (a mass-market box and 200 money), which then locks for 24 hours of
// the device's clock with a countdown on its button. Shop.sav keeps the
// moment the bundle unlocks again.
//
// Scene data, e.g.
//   { "type": "Shop", "buyButton": ["buyMass:Button", "buyBrand:Button", "buyLimited:Button"],
//     "boxPrice": [100, 250, 500], "rewardButton": "shopVideo:Button", "freePackButton": "shopBundle:Button",
//     "moneyText": "shopMoney:Text", "timerText": "shopTimer:Text",
//     "boxesButton": "shopBoxes:Button", "boxesText": "shopBoxesText:Text" }
// The index of a buy button and its price is the box's rarity. The boxes
// button leads back into the loot room to the boxes not opened yet (they
// outlive a quit), and reads how many wait.
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Button;
class LootVault;
class Text;

class Shop : public Component {
  public:
    static constexpr std::string_view kTypeName = "Shop";
    template <class F> static void Reflect(F& f) {
        f.data("buyButton", &Shop::buyButton)
            .data("boxPrice", &Shop::boxPrice)
            .data("rewardButton", &Shop::rewardButton)
            .data("freePackButton", &Shop::freePackButton)
            .data("moneyText", &Shop::moneyText)
            .data("timerText", &Shop::timerText)
            .data("boxesButton", &Shop::boxesButton)
            .data("boxesText", &Shop::boxesText)
            .state("lootVault", &Shop::lootVault)
            .state("isUnlockedFreeBundle", &Shop::isUnlockedFreeBundle)
            .state("deltaTime", &Shop::deltaTime)
            .state("timeLine", &Shop::timeLine)
            .method("BuyBox", &Shop::BuyBox)
            .method("RewardShopVideo", &Shop::RewardShopVideo)
            .method("RewardShopBundle", &Shop::RewardShopBundle)
            .method("OpenBoxes", &Shop::OpenBoxes);
    }

    static constexpr int64_t kBundleLockSeconds = 24 * 60 * 60;
    static constexpr int32_t kVideoMoney = 100;
    static constexpr int32_t kBundleMoney = 200;

    // When the free bundle unlocks, in seconds of the device clock since 1970.
    static inline int64_t rewardTime = 0;
    // The money video was watched in this run of the game.
    static inline bool isRewardReceived = false;
    static inline int32_t Version = 0;
    // The bundle's lock moved since Shop.sav was written: a lock that only a
    // forced save kept would be forgotten by every quit that is not the exit.
    static inline bool isNeedSave = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void BuyBox(int32_t boxID);
    void RewardShopVideo();
    void RewardShopBundle();
    // The lowest rarity waiting onto the stand, and the loot room; nothing
    // when no box waits.
    void OpenBoxes();
    void OnUpdateMoney();
    void SetUnlockFreeBundle(bool mode);
    static void SaveData(bool isForce);

    // "hh:mm:ss" of a span in seconds; a negative part keeps its minus sign.
    static void FormatCountdown(int64_t seconds, char (&out)[32]);

    std::vector<Ref<Button>> buyButton;
    std::vector<int32_t> boxPrice{0, 0, 0};
    Ref<Button> rewardButton;
    Ref<Button> freePackButton;
    Ref<Text> moneyText;
    Ref<Text> timerText;
    Ref<Button> boxesButton;
    Ref<Text> boxesText;

    Ref<LootVault> lootVault;
    bool isUnlockedFreeBundle = false;
    double deltaTime = 0.0; // seconds until the bundle unlocks
    std::string timeLine;
    bool isDoOnce = false;

  private:
    // The boxes button after the count of waiting boxes, when it changed.
    void ShowWaitingBoxes();
    int64_t shownBoxes_ = -1;
    void OnShopRewardVideo(bool isRewarded);
    void OnShopRewardBundle(bool isRewarded);
    static void LoadData();
};

} // namespace aisle
