// Loot boxes: the counts by rarity, the box on the stand (lowest rarity
// first), opening it through its animation's events, the slot roller's strip
// stopping on the piece under its frame, keeping or selling the prize, the
// menu that follows, the rarity buttons and the odds panel.
#include "wardrobe_fixture.h"

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "wardrobe/box_chance_info.h"
#include "wardrobe/loot_box.h"
#include "wardrobe/loot_box_button.h"
#include "wardrobe/loot_vault.h"
#include "wardrobe/prize_viewer.h"
#include "wardrobe/slot_roller.h"

#include <algorithm>

namespace aisle {
namespace {

using R = ITEMRARITY;

class LootVaultTest : public WardrobeTest {
  protected:
    // The loot room: the stand, the roller's strip on a canvas, the prize
    // panel and the vault over them, with the shipped box templates.
    LootVault& Vault(const std::vector<Piece>& pieces = Catalogue()) {
        library_ = &Library(pieces);
        GameObject* canvas = Object("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* rollerObject = Object("Roller", {}, &canvas->transform());
        rollerObject->AddComponent<RectTransform>();
        roller_ = rollerObject->AddComponent<SlotRoller>();
        roller_->clothesPickerRef = {"ClothesPicker"};
        GameObject* holder = Object("Slots", {}, &rollerObject->transform());
        roller_->slotsHolder = holder->AddComponent<RectTransform>();
        roller_->outlineObject =
            Object("Frame", {}, &rollerObject->transform())->AddComponent<RectTransform>();

        GameObject* prize = Object("Prize", {}, &canvas->transform());
        prize->AddComponent<RectTransform>();
        viewer_ = prize->AddComponent<PrizeViewer>();
        viewer_->newText = Object("New", {}, &prize->transform())->AddComponent<Text>();
        viewer_->buttonText = Object("Button", {}, &prize->transform())->AddComponent<Text>();
        viewer_->rarityText = Object("Rarity", {}, &prize->transform())->AddComponent<Text>();
        viewer_->sellText = Object("Sell", {}, &prize->transform())->AddComponent<Text>();
        viewer_->sellObject = Object("SellGroup", {}, &prize->transform());

        GameObject* go = Object("LootVault");
        go->SetActive(false);
        auto* vault = go->AddComponent<LootVault>();
        vault->lootBoxRef = {Template{"LootBoxMass"}, Template{"LootBoxBrand"}, Template{"LootBoxLimited"},
                             Template{"LootBoxUnique"}};
        vault->boxSpawnPoint = &Object("Stand", {3.0f, 0.2f, 4.0f})->transform();
        vault->openButton = Object("OpenButton");
        vault->slotRoller = roller_;
        vault->prizeViewer = viewer_;
        go->SetActive(true);
        Steps(1);
        return *vault;
    }
    // Opens the box on the stand and lets the roller run out.
    void OpenAndRoll(LootVault& vault) {
        vault.OpenCurrentBox();
        for (int i = 0; i < 60 * 12 && !viewer_->gameObject().activeSelf(); ++i)
            Steps(1);
        ASSERT_TRUE(viewer_->gameObject().activeSelf());
    }

    ClothesLibrary* library_ = nullptr;
    SlotRoller* roller_ = nullptr;
    PrizeViewer* viewer_ = nullptr;
};

TEST_F(LootVaultTest, BoxesGoOnTheStandLowestRarityFirst) {
    LootVault& vault = Vault();
    EXPECT_FALSE(vault.SpawnLootBox());
    vault.AddLootBox(R::LIMITED, 1, true);
    vault.AddLootBox(R::MASS, 2, false);
    EXPECT_FALSE(vault.isFromShop);
    ASSERT_TRUE(vault.SpawnLootBox());
    ASSERT_NE(vault.CurrentBox(), nullptr);
    EXPECT_EQ(vault.CurrentBox()->rarity, R::MASS);
    EXPECT_EQ(vault.CurrentBox()->transform().position(), glm::vec3(3.0f, 0.2f, 4.0f));
    EXPECT_TRUE(vault.openButton->activeSelf());

    // The same rarity keeps its unopened box; another with no count leaves the stand empty.
    LootBox* box = vault.CurrentBox();
    vault.SpawnLootBoxOf(static_cast<int32_t>(R::MASS));
    EXPECT_EQ(vault.CurrentBox(), box);
    vault.SpawnLootBoxOf(static_cast<int32_t>(R::BRAND));
    EXPECT_EQ(vault.CurrentBox(), nullptr);
    EXPECT_FALSE(vault.openButton->activeSelf());
}

TEST_F(LootVaultTest, ARarityBeyondTheFourAddsNothingButRecordsTheShop) {
    LootVault& vault = Vault();
    vault.AddLootBox(4, true);
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(vault.isFromShop);
    vault.AddLootBox(1, false);
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 1, 0, 0}));
    vault.AddLootBox(R::UNIQUE);
    EXPECT_FALSE(vault.isFromShop);
    EXPECT_EQ(LootVault::lootBoxCount[3], 1);
}

TEST_F(LootVaultTest, TheStripStopsOnThePieceUnderTheFrame) {
    LootVault& vault = Vault();
    vault.AddLootBox(R::BRAND, 1, false);
    vault.SpawnLootBox();
    vault.OpenCurrentBox();
    // The animation's Open event hands the box to the roller.
    for (int i = 0; i < 120 && !roller_->isRolling; ++i)
        Steps(1);
    ASSERT_TRUE(roller_->isRolling);
    EXPECT_EQ(LootVault::lootBoxCount[1], 0);
    const std::vector<int32_t> strip = roller_->slotClothes;
    ASSERT_EQ(strip.size(), 10u);
    EXPECT_GE(roller_->rollingSpeed, 2900.0f);
    EXPECT_LE(roller_->rollingSpeed, 3100.0f);
    // Measured from the cell template although the roller was hidden since the scene began.
    EXPECT_FLOAT_EQ(roller_->pickerWidth, 190.0f * roller_->pickerScale);
    int32_t lastHighlighted = -1;
    int steps = 0, recycled = 0;
    float lastDx = 0.0f;
    while (roller_->isRolling && steps < 60 * 12) {
        lastHighlighted = roller_->HighlightedClothes();
        recycled += roller_->dxRolling > lastDx ? 1 : 0; // a cell went round to the end
        lastDx = roller_->dxRolling;
        // The frame never runs off the strip: the offset stays within half a screen and a cell, plus a step.
        EXPECT_GT(roller_->dxRolling, -(540.0f + roller_->pickerWidth + 3100.0f * Time::fixedDeltaTime));
        Steps(1);
        ++steps;
    }
    EXPECT_FALSE(roller_->isRolling);
    // About 9000 units of travel over cells 332 wide: the strip went round many times.
    EXPECT_GT(recycled, 20);
    // About six seconds from about 3000 units a second at 500 less each second.
    EXPECT_NEAR(steps * Time::fixedDeltaTime, 6.0f, 0.4f);
    EXPECT_EQ(roller_->GetPrize(), lastHighlighted);
    EXPECT_NE(std::find(strip.begin(), strip.end(), roller_->GetPrize()), strip.end());
    EXPECT_EQ(vault.PrizeClothes(), roller_->GetPrize());
    EXPECT_TRUE(roller_->Pickers().empty());
    EXPECT_EQ(vault.CurrentBox(), nullptr);
    EXPECT_TRUE(ClothesLibrary::isNeedSave);
}

TEST_F(LootVaultTest, ANewPrizeIsTakenAndADuplicateSoldByItsRarity) {
    struct Case {
        bool owned;
        int32_t money;
        const char* newText;
        const char* buttonText;
    };
    // A catalogue of limited pieces only: the strip holds nothing else.
    std::vector<Piece> limited = Catalogue();
    for (Piece& piece : limited)
        piece.rarity = R::LIMITED;
    for (const Case c : {Case{false, 0, "NEW!", "Take it!"}, Case{true, 150, "Duplicate", "Sell it"}}) {
        LootVault& vault = Vault(limited);
        GamePlay::globalMoney = 0;
        for (Clothes& piece : library_->clothes)
            piece.isUnlocked = c.owned;
        const std::vector<Clothes> before = library_->clothes;
        vault.AddLootBox(R::LIMITED, 1, false);
        vault.SpawnLootBox();
        OpenAndRoll(vault);
        const size_t index = static_cast<size_t>(vault.PrizeClothes());
        const Clothes& prize = library_->clothes[index];
        EXPECT_EQ(viewer_->newText->text, c.newText);
        EXPECT_EQ(viewer_->buttonText->text, c.buttonText);
        EXPECT_EQ(viewer_->rarityText->text, "Limited collection!");
        EXPECT_EQ(viewer_->sellObject->activeSelf(), c.owned);
        if (c.owned) {
            EXPECT_EQ(viewer_->sellText->text, "+150$");
        }
        vault.GetLoot();
        EXPECT_EQ(GamePlay::globalMoney, c.money);
        EXPECT_TRUE(prize.isUnlocked);
        EXPECT_EQ(prize.isNew, before[index].isNew); // the marker stays as the catalogue had it
        EXPECT_FALSE(viewer_->gameObject().activeSelf());
        Scene::Destroy(&vault.gameObject());
        Steps(1);
    }
}

TEST_F(LootVaultTest, AfterTheLastBoxTheMenuFollowsWhereTheGrantCameFrom) {
    LootVault& vault = Vault();
    vault.AddLootBox(R::MASS, 2, true);
    vault.SpawnLootBox();
    OpenAndRoll(vault);
    vault.GetLoot();
    EXPECT_EQ(calls_.back(), "LOOTROOM"); // another box waits
    ASSERT_NE(vault.CurrentBox(), nullptr);
    OpenAndRoll(vault);
    vault.GetLoot();
    EXPECT_EQ(calls_.back(), "SHOPREAL");

    // A map without the real-money shop refuses it: back to play.
    MapMenuHooks::Get().activeUI = [this](MainMenuEnum menu) {
        calls_.push_back(std::string(EnumNames<MainMenuEnum>::names[static_cast<size_t>(menu)]));
    };
    menu_ = MainMenuEnum::LOOTROOM;
    vault.AddLootBox(R::MASS, 1, true);
    vault.SpawnLootBox();
    OpenAndRoll(vault);
    vault.GetLoot();
    EXPECT_EQ(calls_.back(), "PLAY");

    vault.AddLootBox(R::MASS, 1, false);
    vault.SpawnLootBox();
    OpenAndRoll(vault);
    vault.GetLoot();
    EXPECT_EQ(calls_.back(), "PLAY");
}

TEST_F(LootVaultTest, ATapOnTheBoxOpensItLeavingTheOpenButton) {
    LootVault& vault = Vault();
    GameObject* eye = Object("Eye", {3.0f, 1.5f, 0.0f});
    eye->transform().SetEulerAngles({15.0f, 0.0f, 0.0f});
    GamePlay::cam = eye->AddComponent<Camera>();
    vault.AddLootBox(R::MASS, 1, false);
    vault.SpawnLootBox();
    Steps(1);
    const glm::vec3 onScreen = GamePlay::cam->WorldToScreenPoint(vault.CurrentBox()->transform().position() +
                                                                 glm::vec3(0.0f, 0.35f, 0.0f));
    Runtime::Get().Frame(0.0f);
    InputData().pointer.down = true;
    InputData().pointer.position = {onScreen.x, onScreen.y};
    Steps(1);
    ASSERT_NE(vault.CurrentBox(), nullptr);
    EXPECT_TRUE(vault.CurrentBox()->gameObject().GetComponent<Animator>()->IsInState("Opening"));
    EXPECT_TRUE(vault.openButton->activeSelf());
}

TEST_F(LootVaultTest, RarityButtonsShowTheirCountsAndDimAtZero) {
    GameObject* go = Object("BoxButton");
    go->SetActive(false); // on screen once it is put together
    go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    image->color = Color{0.2f, 0.4f, 0.8f, 1.0f};
    auto* b = go->AddComponent<LootBoxButton>();
    b->button = go->AddComponent<Button>();
    b->boxCountText = Object("Count", {}, &go->transform())->AddComponent<Text>();
    b->rarity = R::BRAND;
    go->SetActive(true);
    EXPECT_EQ(b->boxCountText->text, "x0");
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->color.b, 0.8f);
    b->SetBoxCount(3);
    EXPECT_EQ(b->boxCountText->text, "x3");
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

TEST_F(LootVaultTest, TheOddsPanelTellsEachBoxAndKeepsItsTextsForOthers) {
    GameObject* go = Object("Odds");
    auto* info = go->AddComponent<BoxChanceInfo>();
    info->windowPanel = Object("Window");
    info->titleText = Object("Title")->AddComponent<Text>();
    info->descriptionText = Object("Text")->AddComponent<Text>();
    Steps(1);
    EXPECT_FALSE(info->windowPanel->activeSelf());
    info->ActivePanel(2);
    EXPECT_TRUE(info->windowPanel->activeSelf());
    EXPECT_EQ(info->titleText->text, "The limited collection box gives you the chance to get:");
    EXPECT_EQ(info->descriptionText->text,
              "Mass market item 60% \nBrand item 20% \nLimited collection item 20%");
    info->ActivePanel(3);
    EXPECT_EQ(info->titleText->text, "The limited collection box gives you the chance to get:");
    info->ClosePanel();
    EXPECT_FALSE(info->windowPanel->activeSelf());
}

} // namespace
} // namespace aisle
