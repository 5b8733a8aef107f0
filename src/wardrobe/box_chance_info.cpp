/*
 * Shows and hides the panel with a box's odds, filling it from a fixed table indexed by the box's
 * rarity value; it starts closed.
 */
#include "wardrobe/box_chance_info.h"

#include "platform/object.h"
#include "platform/ui/text.h"

#include <array>

namespace aisle {

namespace {
// One box's texts. The percentages must match the strips GetRandomClothesList draws: 8 mass cells
// of 10 make the 80%.
struct Odds {
    const char* title;
    const char* description;
};
// The shares of each rarity in a box's strip: 10 mass cells; 8 and 2 brand; 6, 2 and 2 limited.
constexpr std::array<Odds, 3> kOdds{{
    {"Mass market box", "A mass market box gives a 100% chance to get a mass market item"},
    {"The brand box gives you the chance to get:", "Mass market item 80% \nBrand item 20%"},
    {"The limited collection box gives you the chance to get:",
     "Mass market item 60% \nBrand item 20% \nLimited collection item 20%"},
}};
} // namespace

void BoxChanceInfo::Start() {
    ClosePanel();
}

// An ID outside 0..2 still opens the panel, but leaves the texts as they were.
void BoxChanceInfo::ActivePanel(int32_t ID) {
    if (GameObject* panel = windowPanel.get()) panel->SetActive(true);
    if (ID < 0 || static_cast<size_t>(ID) >= kOdds.size()) return;
    if (Text* t = titleText.get()) t->text = kOdds[static_cast<size_t>(ID)].title;
    if (Text* t = descriptionText.get()) t->text = kOdds[static_cast<size_t>(ID)].description;
}

void BoxChanceInfo::ClosePanel() {
    if (GameObject* panel = windowPanel.get()) panel->SetActive(false);
}

} // namespace aisle
