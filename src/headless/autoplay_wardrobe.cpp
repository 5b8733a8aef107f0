// The autoplay bot's visit to the wardrobe after a won run, as a player pays
// it: the box shop's dearest box the wallet's label allows is bought and
// opened through the roller, the prize taken or sold as its button says;
// every piece marked new in the wardrobe is tried on and taken off again
// when the score panel's arrow points down; the leaderboard shows where the
// outfit stands.
#include "core/game_play.h"
#include "core/registry.h"
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "wardrobe/clothes_library.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aisle {

namespace {

// The play panel's buttons and the wardrobe's way to the leaderboard, by caption.
constexpr std::string_view kShopCaption = "Shop";
constexpr std::string_view kWardrobeCaption = "Wardrobe";
constexpr std::string_view kLeaderboardCaption = "Top";
// A view switch swallows the frame's tap; the first press after one waits this long.
constexpr int kSettleFrames = 4;
// Reads of the fashion score, each kSettleFrames apart, before its count must have settled.
constexpr int kScoreCountFrames = 120;

// The whole number a label starts with ("250$", "1042"); none without one.
std::optional<int> LeadingNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

bool ChildShown(const GameObject& go, std::string_view child) {
    const Transform* t = go.transform().Find(child);
    return t && t->gameObject().activeInHierarchy();
}

} // namespace

bool Autoplay::VisitWardrobe() {
    if (!settings_.visitWardrobe || !autoplay::OnMap() || !Scene::Find(map_paths::kWardrobeMenu)) return true;
    if (autoplay::MapStartShown()) {
        const glm::vec2 centre = autoplay::ScreenCentre();
        driver_.Tap(centre.x, centre.y);
        if (!AnswerFreeBox()) return false;
    }
    if (!WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel before the wardrobe"))
        return false;
    if (!Step(kSettleFrames)) return false;

    if (GameObject* shop = autoplay::ShownLabel(kShopCaption)) {
        driver_.Press(*shop);
        if (!WaitFor([] { return autoplay::Shown(map_paths::kShopMenu) != nullptr; }, "the box shop"))
            return false;
        if (!BuyAndOpenBox() || !VisitShopReal()) return false;
    }
    if (GameObject* wardrobe = autoplay::ShownLabel(kWardrobeCaption)) {
        driver_.Press(*wardrobe);
        if (!WaitFor([] { return autoplay::Shown(map_paths::kWardrobeMenu) != nullptr; }, "the wardrobe"))
            return false;
        if (!TryNewClothes() || !ReadLeaderboard()) return false;
        if (GameObject* back = autoplay::Shown(map_paths::kWardrobeBack)) driver_.Press(*back);
        if (!WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel after the wardrobe"))
            return false;
    }
    // Only the report reads what the game keeps.
    if (const ClothesLibrary* library = GamePlay::clothesLibrary.get()) {
        report_.fashionScore = library->FashionScore();
        report_.clothesOwned = 0;
        for (const Clothes& piece : library->clothes)
            report_.clothesOwned += piece.isUnlocked ? 1 : 0;
    }
    return true;
}

bool Autoplay::BuyAndOpenBox() {
    const GameObject* moneyLabel = autoplay::Shown(map_paths::kShopMoney);
    const std::optional<int> money =
        moneyLabel ? LeadingNumber(autoplay::LabelOf(*moneyLabel)) : std::nullopt;
    GameObject* buy = nullptr;
    for (std::string_view path : map_paths::kBuyButtons) {
        GameObject* button = autoplay::Shown(path);
        const std::optional<int> price = button ? LeadingNumber(autoplay::LabelOf(*button)) : std::nullopt;
        if (money && price && *price <= *money) buy = button; // the dearest last
    }
    if (!buy) return true; // the box shop stays open for the real-money shop's visit
    driver_.Press(*buy);
    return OpenBoxesOnStand();
}

bool Autoplay::OpenBoxesOnStand() {
    // Box after box, lowest rarity first, until the room lets the player go.
    while (true) {
        // A box from the shop leads back to the real-money shop's page once the room is empty.
        if (!WaitFor(
                [] {
                    return autoplay::Shown(map_paths::kOpenButton) || autoplay::MapPlayShown() ||
                           autoplay::Shown(map_paths::kShopRealMenu);
                },
                "a box on the loot room's stand"))
            return false;
        GameObject* open = autoplay::Shown(map_paths::kOpenButton);
        if (!open) return true;
        if (!Step(kSettleFrames)) return false;
        driver_.Press(*open);
        if (!WaitFor([] { return autoplay::Shown(map_paths::kPrizeButton) != nullptr; },
                     "the roller's prize"))
            return false;
        ++report_.boxesOpened;
        driver_.Press(*autoplay::Shown(map_paths::kPrizeButton)); // "Take it!" or "Sell it"
        if (!Step(kSettleFrames)) return false;
    }
}

bool Autoplay::TryNewClothes() {
    // The score the panel reads once its count has run out: no arrow, and the
    // same number over a few frames (a change's arrow comes a frame late).
    const auto shownScore = [this]() -> std::optional<int> {
        const auto read = [] {
            const GameObject* number = autoplay::Shown(map_paths::kScoreNumber);
            const bool counting =
                autoplay::Shown(map_paths::kScoreUp) || autoplay::Shown(map_paths::kScoreDown);
            return number && !counting ? LeadingNumber(autoplay::LabelOf(*number)) : std::nullopt;
        };
        std::optional<int> last;
        for (int frame = 0; frame < kScoreCountFrames; ++frame) {
            if (!Step(kSettleFrames)) return std::nullopt;
            const std::optional<int> now = read();
            if (now && now == last) return now;
            last = now;
        }
        Fail("the fashion score's count does not settle");
        return std::nullopt;
    };
    const auto openTab = [this](std::string_view tab) {
        GameObject* tabButton = autoplay::Shown(tab);
        if (!tabButton) return false;
        driver_.Press(*tabButton);
        return Step(kSettleFrames);
    };
    std::vector<GameObject*> cells;
    // What is worn when the wardrobe opens, tab by tab: a piece that fills two
    // slots takes another tab's piece off when it goes on, and taking it off
    // again leaves that slot empty, so the start outfit is put back when the
    // tries below end lower than it.
    // A tab's cells are made anew each time it opens, so a piece is kept by its place in the grid.
    std::vector<std::pair<std::string_view, size_t>> startOutfit;
    for (std::string_view tab : map_paths::kWardrobeTabs) {
        if (!openTab(tab)) continue;
        autoplay::AllShownOfType("ClothesPicker", cells);
        for (size_t i = 0; i < cells.size(); ++i)
            if (ChildShown(*cells[i], "Outline")) startOutfit.emplace_back(tab, i);
    }
    const std::optional<int> startScore = shownScore();
    if (!startScore) return false;

    for (std::string_view tab : map_paths::kWardrobeTabs) {
        if (!openTab(tab)) continue;
        autoplay::AllShownOfType("ClothesPicker", cells);
        std::vector<Ref<GameObject>> fresh;
        Ref<GameObject> worn;
        for (GameObject* cell : cells) {
            if (ChildShown(*cell, "New")) fresh.emplace_back(cell);
            if (ChildShown(*cell, "Outline")) worn = cell;
        }
        for (const Ref<GameObject>& cell : fresh) {
            if (!cell) continue;
            driver_.Press(*cell);
            if (!Step(kSettleFrames)) return false;
            const bool worse = autoplay::Shown(map_paths::kScoreDown) != nullptr;
            if (worse && worn) {
                driver_.Press(*worn);
                if (!Step(kSettleFrames)) return false;
            } else {
                worn = cell;
            }
        }
    }

    const std::optional<int> endScore = shownScore();
    if (!endScore) return false;
    if (*endScore >= *startScore) return true;
    // Worn together once, the start pieces go back on together; a kept new
    // piece in a slot they leave free only adds to them.
    for (const auto& [tab, place] : startOutfit) {
        if (!openTab(tab)) continue;
        autoplay::AllShownOfType("ClothesPicker", cells);
        // Pressed even when outlined: the outline stays on a piece another
        // took off with its second slot, and wearing a worn piece again keeps it.
        if (place >= cells.size()) continue;
        driver_.Press(*cells[place]);
        if (!Step(kSettleFrames)) return false;
    }
    const std::optional<int> restored = shownScore();
    if (!restored) return false;
    return *restored >= *startScore ||
           Fail("the wardrobe's start outfit does not come back (" + std::to_string(*startScore) +
                " at the start, " + std::to_string(*endScore) + " after the tries, " +
                std::to_string(*restored) + " put back)");
}

bool Autoplay::ReadLeaderboard() {
    GameObject* top = autoplay::ShownLabel(kLeaderboardCaption);
    if (!top) return true;
    driver_.Press(*top);
    if (!WaitFor([] { return autoplay::Shown(map_paths::kLeaderMenu) != nullptr; }, "the leaderboard"))
        return false;
    if (!Step(2)) return false;
    if (const GameObject* rows = autoplay::Shown(map_paths::kRankHolder))
        for (const Transform* row : rows->transform().children()) {
            const Transform* name = row->Find("Name");
            const Transform* rank = row->Find("Rank");
            if (name && rank && autoplay::LabelOf(name->gameObject()) == "You")
                report_.rank = LeadingNumber(autoplay::LabelOf(rank->gameObject())).value_or(0);
        }
    GameObject* back = autoplay::Shown(map_paths::kLeaderBack);
    if (!back) return Fail("the leaderboard has no way back");
    driver_.Press(*back);
    return WaitFor([] { return autoplay::Shown(map_paths::kWardrobeMenu) != nullptr; },
                   "the wardrobe after the leaderboard");
}

} // namespace aisle
