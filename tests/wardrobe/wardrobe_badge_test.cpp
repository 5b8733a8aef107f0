// The map's wardrobe button: open from level 3, or earlier when the player
// owns clothes not seen yet, and then with its badge; seeing them (a tap on
// their cell) takes the badge away the next time the play panel shows.
#include "wardrobe_fixture.h"

#include "platform/ui/button.h"
#include "ui/button_checker.h"

namespace aisle {
namespace {

class WardrobeBadgeTest : public WardrobeTest {
  protected:
    ButtonChecker& Checker() {
        GameObject* slot = Object("WardrobeSlot");
        slot->SetActive(false);
        auto* checker = slot->AddComponent<ButtonChecker>();
        checker->buttonType = BUTTONTYPE::CLOTHES;
        checker->button = Object("WardrobeButton", {}, &slot->transform())->AddComponent<Button>();
        checker->imageNotification = Object("Badge", {}, &slot->transform());
        slot->SetActive(true);
        Steps(1);
        return *checker;
    }
    static bool Open(const ButtonChecker& c) {
        return c.button->gameObject().activeSelf() && c.button->interactable;
    }
};

TEST_F(WardrobeBadgeTest, OwnedNewClothesOpenTheButtonWithItsBadgeBeforeLevelThree) {
    GamePlay::level = 2;
    ClothesLibrary& library = Library();
    Steps(1);
    ButtonChecker& checker = Checker();
    EXPECT_FALSE(Open(checker)); // new pieces the player does not own are no news
    EXPECT_FALSE(Shown(checker.imageNotification));

    library.clothes[6].isUnlocked = true; // a prize taken
    checker.gameObject().SetActive(false);
    checker.gameObject().SetActive(true);
    EXPECT_TRUE(Open(checker));
    EXPECT_TRUE(Shown(checker.imageNotification));

    library.clothes[6].isNew = false; // seen in the grid
    checker.gameObject().SetActive(false);
    checker.gameObject().SetActive(true);
    EXPECT_FALSE(Open(checker));

    GamePlay::level = 3;
    checker.gameObject().SetActive(false);
    checker.gameObject().SetActive(true);
    EXPECT_TRUE(Open(checker));
    EXPECT_FALSE(Shown(checker.imageNotification));
}

} // namespace
} // namespace aisle
