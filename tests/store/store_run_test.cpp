// A whole store run of the shipped "Level6", played the way a player plays
// it: the tablet, swipes along the aisle and into lines, taps on products at
// the points where they show on screen, the undo pop-up, the checkout belt,
// a coupon and the result's buttons. The test reads the scene only to know
// where to look and to check what happened.
#include "core/data_file.h"
#include "core/game.h"
#include "core/game_play.h"
#include "engine/runtime.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "map/map_progress.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/ui/ui.h"
#include "store/floor/category_path.h"
#include "store/floor/checkout.h"
#include "store/floor/item.h"
#include "store/floor/item_vault.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/level_result.h"
#include "store/shopper/list_item.h"
#include "store/shopper/player.h"
#include "store/shopper/receipt_text.h"
#include "store/shopper/shop_receipt.h"
#include "store/store_flow_fixture.h"
#include "support/shipped_game.h"
#include "ui/master_ui.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

class StoreRunTest : public test::StoreDriving {
  protected:
    void SetUp() override {
        game_.emplace("aisle_store_run_", 11);
        driver_ = &game_->driver();
        dataDir_ = game_->dataDir();
    }

    static std::string Money(float amount) { return BuyList::FormatMoney(amount); }

    // The receipt's lines as printed, column by column.
    static std::vector<std::vector<std::string>> ReceiptLines() {
        std::vector<std::vector<std::string>> lines;
        for (const Ref<ReceiptText>& line : GamePlay::shopReceipt->list) {
            std::vector<std::string> columns;
            for (TEXTPLACE place : {TEXTPLACE::ITEMNAME, TEXTPLACE::PRICE, TEXTPLACE::QTY, TEXTPLACE::TOTAL})
                columns.emplace_back(line->GetText(place));
            lines.push_back(std::move(columns));
        }
        return lines;
    }

    std::string LabelText(std::string_view path) const {
        return driver_->Inspect(path)["components"][1]["fields"]["text"].get<std::string>();
    }

    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dataDir_;
};

TEST_F(StoreRunTest, AWholeRunFillsTheCartPaysAndBooksTheResult) {
    // A player past the guided first run, whose visit shows the first
    // message pack again: products off the list may be taken.
    constexpr int kLevel = 5;
    GamePlay::level = kLevel;
    StartAndAcceptTheList();
    EXPECT_EQ(Game::masterUI->GetActiveMenu(), PlayMenuEnum::PLAY);
    std::vector<std::pair<std::string, int>> wanted;
    for (const Ref<ListItem>& row : List().GetTaskList())
        if (row) wanted.emplace_back(row->GetName(), row->GetMaxCount());
    ASSERT_FALSE(wanted.empty());
    const auto isWanted = [&](const std::string& name) {
        for (const auto& [n, c] : wanted)
            if (n == name) return true;
        return false;
    };

    for (size_t row = 0; row < wanted.size(); ++row) {
        const auto& [name, count] = wanted[row];
        WalkIntoLineOf(name);
        for (int n = 0; n < count; ++n) {
            ASSERT_NE(TakeProduct(name), nullptr) << "could not take " << name;
            driver_->Seconds(1.5f);
        }
        if (row == 0) {
            // Deeper in the same line, a product that is not on the list goes to
            // "Other"; the first undo is free and puts it back where it stood.
            Item* stray = nullptr;
            for (int step = 0; step < 4 && !stray; ++step) {
                std::vector<Item*> items;
                Scene::FindObjectsOfType(items);
                for (Item* item : items) {
                    glm::vec2 at;
                    if (isWanted(item->itemName) || item->isTouched || !InReach(*item, at)) continue;
                    stray = TakeProduct(item->itemName);
                    break;
                }
                if (!stray) {
                    driver_->Swipe(SwipeDirection::Right);
                    driver_->Seconds(1.0f);
                }
            }
            ASSERT_NE(stray, nullptr) << "no product off the list within reach in the first line";
            const int listedInCart = GamePlay::itemVault->GetItemCount(); // the stray is still flying
            const glm::vec3 shelfPosition = UndoBuy::lastPosition;
            driver_->Seconds(1.5f);
            ASSERT_TRUE(stray->inCart);
            bool listedAsOther = false;
            for (const Ref<ListItem>& r : List().GetTaskList())
                listedAsOther |= r && r->IsOther();
            EXPECT_TRUE(listedAsOther);
            ASSERT_TRUE(driver_->Press(store_paths::kUndoButton)) << "the undo pop-up is not showing";
            driver_->Frames(2);
            EXPECT_FALSE(stray->inCart);
            EXPECT_FALSE(stray->isTouched);
            EXPECT_NEAR(glm::distance(stray->transform().position(), shelfPosition), 0.0f, 1e-4f);
            EXPECT_EQ(GamePlay::itemVault->GetItemCount(), listedInCart);
        }
        if (row + 1 < wanted.size()) {
            EXPECT_NE(State(), WAYSTATE::TOCHECKOUTPOINT) << "the walk to the cash box started early";
            LeaveLine();
        }
    }
    // The landing of the last listed product sends the shopper to the cash box.
    int listed = 0;
    for (const auto& [name, count] : wanted)
        listed += count;
    EXPECT_EQ(GamePlay::itemVault->GetItemCount(), listed);
    ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CASHBOX; }, 20.0f));
    const float startMoney = List().GetStartMoney();
    const float change = List().GetTastMoney();
    std::vector<std::vector<std::string>> expected;
    for (const Ref<ListItem>& r : List().GetTaskList()) {
        if (!r) continue;
        if (r->IsOther())
            expected.push_back({"Other", "", "1", Money(r->GetPrice())});
        else
            expected.push_back({r->GetName(), "", std::to_string(r->GetMaxCount()), Money(r->GetPrice())});
    }
    expected.push_back({std::string(28, '-'), "", "", ""});

    // Quick taps speed the belt up once it carries products (two within the
    // belt's one-second tap window; a third in case the window closed between).
    ASSERT_TRUE(WaitFor([&] { return GamePlay::checkout->itemCheckout.size() > 0; }, 5.0f));
    for (int tap = 0; tap < 3; ++tap) {
        driver_->Tap(540, 1200);
        driver_->Frames(6);
    }
    EXPECT_TRUE(GamePlay::checkout->IsFastCheckout());
    ASSERT_TRUE(WaitFor([&] { return Game::masterUI->GetActiveMenu() == PlayMenuEnum::DISCOUNT; }, 20.0f));
    EXPECT_EQ(GamePlay::level, kLevel + 1) << "the paid cart books the win";
    driver_->Frames(2);

    // The receipt: one line per row with the count asked and the row's total
    // (products off the list summed as "Other"), then a separator.
    EXPECT_EQ(ReceiptLines(), expected);

    // One coupon, as a player reads it off its face.
    const std::string couponName = LabelText(store_paths::kCouponNames[0]);
    const int percent = -std::stoi(LabelText(store_paths::kCouponValues[0])); // "-25%"
    ASSERT_TRUE(driver_->Press(store_paths::kCoupons[0]));
    driver_->Frames(2);
    float discount = 0.0f;
    for (const Ref<ListItem>& r : List().GetTaskList())
        if (r && r->GetName() == couponName) discount = percent * 0.01f * r->GetPrice();
    const float paidBack = change + discount;
    expected.push_back({"Discount", "", "", Money(discount)});
    expected.push_back({"Total", "", "", Money(startMoney - paidBack)});
    expected.push_back({std::string(28, '-'), "", "", ""});
    expected.push_back({"Cash", "", "", Money(startMoney)});
    expected.push_back({"Change", "", "", Money(paidBack)});
    EXPECT_EQ(ReceiptLines(), expected);
    driver_->Press(store_paths::kCoupons[1]);
    driver_->Frames(2);
    EXPECT_EQ(ReceiptLines(), expected) << "one coupon per run";

    // The result pays the money left into the wallet and counts the store's progress up.
    ASSERT_TRUE(driver_->Press("Next"));
    EXPECT_EQ(Game::masterUI->GetActiveMenu(), PlayMenuEnum::WIN);
    const LevelResult& result = *GamePlay::levelResult.get();
    ASSERT_TRUE(WaitFor([&] { return result.isDone; }, 5.0f));
    EXPECT_TRUE(Scene::Find(store_paths::kResultNext)->activeInHierarchy());
    const int paid = std::clamp(static_cast<int>(paidBack), 0, 200);
    EXPECT_EQ(GamePlay::globalMoney, paid);
    EXPECT_EQ(MapProgress::playShopSave->exp, 35);
    EXPECT_EQ(MapProgress::playShopSave->playCount, 1);
    EXPECT_EQ(driver_->Inspect(store_paths::kResultMoney)["components"][1]["fields"]["text"],
              Money(paidBack));

    // Leaving saves the new values.
    ASSERT_TRUE(driver_->Press("Continue"));
    driver_->Frames(5);
    const std::vector<std::string> saved = ReadLines(dataDir_ / "Data.sav");
    ASSERT_GE(saved.size(), 3u);
    EXPECT_EQ(saved[1], std::to_string(kLevel + 1)) << "level";
    EXPECT_EQ(saved[2], std::to_string(paid)) << "wallet";
}

} // namespace
} // namespace aisle
