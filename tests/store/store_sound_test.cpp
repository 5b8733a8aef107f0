// What a store run sounds like, asked of the same record the window's mixer
// hears, and how the result shows its pay-out: the shipped "Level6" played
// through, and the options' switch.
#include "core/game.h"
#include "core/registry.h"
#include "engine/audio_output.h"
#include "platform/application.h"
#include "platform/ui/image.h"
#include "store/floor/checkout.h"
#include "store/floor/item_vault.h"
#include "store/shopper/level_result.h"
#include "store/shopper/payout_juice.h"
#include "store_flow_fixture.h"
#include "ui/master_ui.h"

#include <algorithm>

namespace aisle::test {
namespace {

// Drives the shipped store with presses and timed waits, then reads the shared sound record back
// to check which sounds were requested, how often and in what order. Count, First and Last search
// that record, so an order check compares two indexes, and a sound that never came has index -1.
// Where a test clears the record decides what it counts, so moving that call changes the meaning
// of the numbers after it. Waits poll the game's state under a time limit, so a stalled run ends
// in a failed assertion instead of hanging.
class StoreSoundTest : public StoreFlowTest {
  protected:
    static std::vector<SoundRequest> Requests() { return {SoundRecord().begin(), SoundRecord().end()}; }
    // Counts play requests unless another kind is given, so a loop being stopped is not mistaken
    // for the sound being played.
    static long Count(SoundId sound, SoundRequestKind kind = SoundRequestKind::Play) {
        const auto r = SoundRecord();
        return std::count_if(r.begin(), r.end(),
                             [&](const SoundRequest& q) { return q.sound == sound && q.kind == kind; });
    }
    // Index of the last request of `sound` in the record, or -1.
    static long Last(SoundId sound) {
        const auto r = SoundRecord();
        // The index is signed so that it can drop below zero and end the loop; an empty record
        // starts at -1 and falls straight through.
        for (long i = static_cast<long>(r.size()) - 1; i >= 0; --i)
            if (r[static_cast<size_t>(i)].sound == sound) return i;
        return -1;
    }
    // Like Last, this matches on the sound alone and ignores the kind of request.
    static long First(SoundId sound) {
        const auto r = SoundRecord();
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].sound == sound) return static_cast<long>(i);
        return -1;
    }
    // From the loaded store to the receipt, as a player gets there.
    void PlayToTheReceipt() {
        // Stops with a coupon taken but the next button not yet pressed, so the caller can note
        // the money and clear the record before the result opens.
        StartAndAcceptTheList();
        ShopTheList([] {});
        // A fatal assertion inside a helper returns from that helper alone, so the failure has to
        // be asked for here before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            WaitFor([&] { return Game::masterUI->GetActiveMenu() == PlayMenuEnum::DISCOUNT; }, 40.0f));
        driver_->Frames(2);
        ASSERT_TRUE(driver_->Press(store_paths::kCoupons[0]));
        driver_->Frames(2);
    }
    std::string Caption(std::string_view button) const {
        return Scene::Find(button)->GetComponentInChildren<Text>()->text;
    }
};

TEST_F(StoreSoundTest, ARunSoundsEachLandingEachScanTheTillAndTheWinInThatOrder) {
    ASSERT_TRUE(driver_->Load("Level6"));
    driver_->Frames(2);
    EXPECT_FALSE(AudioListener::pause()) << "the store lets the sound in";
    EXPECT_TRUE(Audio::IsLooping(SoundId::StoreAmbience));
    // Cleared after the load, so the counts below start from an open store and leave out whatever
    // the loading requested.
    ClearSoundRecord();

    driver_->Frames(3);
    driver_->Down(540, 1400);
    driver_->Frames(3);
    driver_->Up(540, 1400);
    driver_->Seconds(1.5f);
    ASSERT_TRUE(driver_->Press(store_paths::kContactRow));
    driver_->Frames(3);
    ASSERT_TRUE(driver_->Press(store_paths::kSendButton));
    EXPECT_GE(Count(SoundId::Tap), 2) << "the contact row and the send button";
    ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CATEGORY; }, 3.0f));

    // A snapshot, because the taps made while accepting the list are already in the record and
    // stay there.
    const long tapsBefore = Count(SoundId::Tap);
    ShopTheList([] {});
    if (HasFatalFailure()) return;
    EXPECT_EQ(Count(SoundId::Tap), tapsBefore) << "a tap on a product is no button press";
    ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CASHBOX; }, 20.0f));
    // Noted before the belt runs, as the same number is needed again after the scan to check the
    // beeps.
    const int inCart = GamePlay::itemVault->GetItemCount();
    EXPECT_EQ(Count(SoundId::ItemLand), inCart) << "one thump per product landing in the cart";
    EXPECT_EQ(Count(SoundId::BeltBeep), 0);

    ASSERT_TRUE(WaitFor([&] { return Game::masterUI->GetActiveMenu() == PlayMenuEnum::DISCOUNT; }, 30.0f));
    EXPECT_EQ(Count(SoundId::BeltBeep), inCart) << "one beep per product scanned";
    EXPECT_EQ(Count(SoundId::Till), 1);
    EXPECT_GT(Last(SoundId::Till), Last(SoundId::BeltBeep)) << "the till rings after the last scan";
    EXPECT_EQ(Count(SoundId::WinJingle), 0) << "not before the result";

    driver_->Frames(2);
    ASSERT_TRUE(
        driver_->Press(store_paths::kCoupons[0])); // the receipt's next button shows with a coupon taken
    driver_->Frames(2);
    ASSERT_TRUE(driver_->Press(store_paths::kReceiptNext));
    ASSERT_EQ(Game::masterUI->GetActiveMenu(), PlayMenuEnum::WIN);
    ASSERT_TRUE(IsPresent(GamePlay::levelResult));
    // A reference to the live component, so the wait below sees isDone change.
    const LevelResult& result = *GamePlay::levelResult.get();
    ASSERT_TRUE(WaitFor([&] { return result.isDone; }, 5.0f));
    ASSERT_GT(result.levelMoney, 0) << "this run pays";
    EXPECT_EQ(Count(SoundId::WinJingle), 1);
    // A jingle that never came would give -1, which is greater than no index, so it would fail
    // here as well.
    EXPECT_GT(First(SoundId::WinJingle), Last(SoundId::Till));

    ASSERT_TRUE(driver_->Press(store_paths::kResultNext));
    driver_->Frames(10);
    // The stop is recorded as a kind of its own, which the default argument of Count would pass
    // over.
    EXPECT_EQ(Count(SoundId::StoreAmbience, SoundRequestKind::StopLoop), 1)
        << "the ambience ends with the store";
    EXPECT_FALSE(Audio::IsLooping(SoundId::StoreAmbience));
}

TEST_F(StoreSoundTest, TheOptionsSwitchMutesAtOnceAndTheNextStartIsStillMuted) {
    StartAndAcceptTheList();
    ASSERT_TRUE(driver_->Press("Menu"));
    driver_->Frames(2);
    ASSERT_TRUE(Scene::Find(store_paths::kOptionsMenu)->activeInHierarchy());
    EXPECT_EQ(Caption(store_paths::kSoundSwitch), "Sound: On");
    ASSERT_TRUE(driver_->Press(store_paths::kSoundSwitch));
    driver_->Frames(2);
    EXPECT_TRUE(Audio::muted());
    EXPECT_FALSE(Audio::audible());
    EXPECT_EQ(Caption(store_paths::kSoundSwitch), "Sound: Off");
    ASSERT_TRUE(driver_->Press(store_paths::kResumeButton));
    driver_->Frames(2);
    // Going away saves, as it does the progress.
    Runtime::Get().NotifyPause(true);
    Runtime::Get().NotifyPause(false);
    EXPECT_FALSE(Audio::audible()) << "resuming does not unmute";
    // Read before the relaunch, so the file has to come from the pause and not from the game
    // closing.
    std::ifstream saved(game_->dataDir() / "Sound.sav");
    std::string line;
    ASSERT_TRUE(std::getline(saved, line));
    // The saved value is the muted flag, so True means the sound is off.
    EXPECT_EQ(line, "True");

    game_->Relaunch();
    // The presses that follow have to reach the relaunched game, so its driver is fetched again.
    driver_ = &game_->driver();
    StartAndAcceptTheList();
    EXPECT_TRUE(Audio::muted());
    ASSERT_TRUE(driver_->Press("Menu"));
    driver_->Frames(2);
    EXPECT_EQ(Caption(store_paths::kSoundSwitch), "Sound: Off");
    ASSERT_TRUE(driver_->Press(store_paths::kSoundSwitch));
    driver_->Frames(2);
    EXPECT_TRUE(Audio::audible());
}

TEST_F(StoreSoundTest, ThePayOutFliesIntoTheWalletCoinByCoinWhileTheBarGlows) {
    PlayToTheReceipt();
    if (HasFatalFailure()) return;
    // Taken before the result opens, because the pay-out is added to globalMoney at once while the
    // label still shows this sum.
    const int32_t before = GamePlay::globalMoney;
    ClearSoundRecord();
    ASSERT_TRUE(driver_->Press(store_paths::kReceiptNext));
    ASSERT_TRUE(IsPresent(GamePlay::levelResult));
    const LevelResult& result = *GamePlay::levelResult.get();
    const PayoutJuice& juice = *Scene::Find(store_paths::kResult)->GetComponent<PayoutJuice>();
    const auto wallet = [&] { return Scene::Find(store_paths::kResultWallet)->GetComponent<Text>()->text; };
    const auto glow = [&] { return Scene::Find(store_paths::kProgressGlow)->GetComponent<Image>()->color.a; };
    driver_->Frames(1);
    ASSERT_GT(result.levelMoney, 0);
    EXPECT_EQ(GamePlay::globalMoney, before + result.levelMoney) << "paid at once";
    EXPECT_EQ(wallet(), std::to_string(before) + "$") << "the label waits for the coins";
    // Adding kMoneyPerCoin - 1 before the integer division rounds up, so a pay-out of 1 still
    // sends one coin, and eight is the most that fly however large the sum.
    EXPECT_EQ(juice.coinsToFly, std::min<int>(8, (result.levelMoney + PayoutJuice::kMoneyPerCoin - 1) /
                                                     PayoutJuice::kMoneyPerCoin));

    // The label only ever climbs, one clink per coin that lands.
    int32_t shown = before;
    float brightest = 0.0f;
    // The frame limit keeps a stuck animation from looping forever; the assertion after the loop
    // then reports it.
    for (int frame = 0; frame < 240 && !(juice.done() && result.isDone); ++frame) {
        driver_->Frames(1);
        // stoi reads the leading digits and stops at the dollar sign.
        const int32_t now = std::stoi(wallet());
        EXPECT_GE(now, shown);
        shown = now;
        EXPECT_EQ(Count(SoundId::Coins), juice.coinsLanded);
        // The glow fades again, so its peak has to be kept while the frames pass.
        brightest = std::max(brightest, glow());
    }
    ASSERT_TRUE(juice.done());
    EXPECT_EQ(wallet(), std::to_string(GamePlay::globalMoney) + "$");
    EXPECT_EQ(Count(SoundId::Coins), juice.coinsToFly);
    EXPECT_GT(First(SoundId::Coins), First(SoundId::WinJingle));
    // Eight objects, Coin0 to Coin7, match the cap above. Scene::Find has to return inactive
    // objects too, since a landed coin is inactive and must still be found.
    for (int i = 0; i < 8; ++i) {
        const GameObject* coin = Scene::Find("Canvas/WinMenu/Coin" + std::to_string(i));
        ASSERT_NE(coin, nullptr);
        EXPECT_FALSE(coin->activeSelf()) << "coin " << i << " has landed or never left";
    }
    EXPECT_GT(brightest, 0.1f) << "the bar glowed while it filled";
    driver_->Seconds(1.0f);
    // Compared exactly, so the fade has to end at zero and not merely come close to it.
    EXPECT_EQ(glow(), 0.0f) << "and the glow is gone once it is full";

    // The bonus wheel's reward, paid as its video ends, flies in as a burst
    // of its own from the panel to the wallet, which counts up to it.
    const int32_t beforeWheel = GamePlay::globalMoney;
    // The clinks of the first burst must not count towards the second.
    ClearSoundRecord();
    GamePlay::levelResult->IncreaseMoney(12);
    driver_->Seconds(0.05f); // a few steps: the burst leaves on the next one
    EXPECT_FALSE(juice.done());
    EXPECT_EQ(juice.coinsToFly, 3);
    EXPECT_EQ(wallet(), std::to_string(beforeWheel) + "$") << "the label waits for the coins";
    bool flying = false;
    for (int frame = 0; frame < 240 && !juice.done(); ++frame) {
        driver_->Frames(1);
        // Remembered across frames, because the coin is switched off again once it lands.
        flying = flying || Scene::Find("Canvas/WinMenu/Coin0")->activeSelf();
        EXPECT_GE(std::stoi(wallet()), beforeWheel);
    }
    ASSERT_TRUE(juice.done());
    EXPECT_TRUE(flying) << "a coin was seen on its way";
    EXPECT_EQ(wallet(), std::to_string(beforeWheel + 12) + "$");
    // With three coins this makes four requests: one from IncreaseMoney itself and three from the
    // landings.
    EXPECT_EQ(Count(SoundId::Coins), 1 + juice.coinsToFly) << "the reward's clink, then one per coin";
}

} // namespace
} // namespace aisle::test
