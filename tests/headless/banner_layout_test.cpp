// The advert banner never covers a button, on any panel of the store or the
// world map, on the phone sizes the game is laid out for: every bottom-anchored
// control stands above the strip while it shows and comes back down when it
// hides. The rectangles are the ones the hit test and the draw list use, so a
// button that passes here is one a finger can reach. Also: the shopping list
// lies wholly on the screen, and the panels that share the result screen and
// the receipt screen do not cover one another.
#include "engine/platform_state.h"
#include "headless/map_paths.h"
#include "headless/store_paths.h"
#include "map/win_button.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "service/offline_service.h"
#include "service/overlay_presenter.h"
#include "store/shopper/list_item.h"
#include "support/phone_screen_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace aisle {
namespace {

using test::PhoneSizes;
using test::SizeName;

std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return out.str();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether the object lies under the world map's gate button, which follows
// its gate around the screen and is shown only over it.
bool FollowsTheWorld(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<WinButton>()) return true;
    return false;
}

class BannerLayoutTest : public test::PhoneScreenGameTest {
  protected:
    BannerLayoutTest() : PhoneScreenGameTest("aisle_banner_layout_") {}

    Driver& driver() { return game_->driver(); }

    void ShowBanner() {
        service_->ShowBanner();
        driver().Frames(2);
        ASSERT_TRUE(service_->isBannerShown());
        ASSERT_GT(UI::bottomInset(), 0.0f);
        banner_ = Rect{0.0f, 0.0f, static_cast<float>(GetParam().width), UI::bottomInset()};
    }

    // Every button of the game's canvases, shown now or not: each panel in
    // turn would put its buttons exactly there.
    static std::vector<Button*> GameButtons() {
        std::vector<Button*> buttons;
        Scene::FindObjectsOfType(buttons, true);
        std::erase_if(buttons, [](const Button* b) {
            const Canvas* canvas = b->gameObject().GetComponentInParent<Canvas>();
            return !canvas || canvas->gameObject().name == OverlayPresenter::kRootName;
        });
        return buttons;
    }

    void ExpectNoButtonUnderTheBanner(const char* when) {
        const std::vector<Button*> buttons = GameButtons();
        ASSERT_FALSE(buttons.empty()) << when;
        const Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
        for (const Button* button : buttons) {
            const RectTransform* rt = button->gameObject().GetComponent<RectTransform>();
            ASSERT_NE(rt, nullptr) << PathOf(button->gameObject());
            const Rect r = rt->ScreenRect();
            EXPECT_FALSE(Overlap(r, banner_)) << when << ": " << PathOf(button->gameObject()) << " at "
                                              << Describe(r) << " under the banner " << Describe(banner_);
            if (FollowsTheWorld(button->gameObject())) continue;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                        r.y + r.height <= screen.height + 0.5f)
                << when << ": " << PathOf(button->gameObject()) << " at " << Describe(r)
                << " leaves the screen";
        }
    }

    static Rect RectOf(std::string_view path) {
        const GameObject* go = Scene::Find(path);
        EXPECT_NE(go, nullptr) << path;
        const RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : Rect{};
    }

    void ExpectApart(std::string_view a, std::string_view b) {
        const Rect ra = RectOf(a), rb = RectOf(b);
        EXPECT_FALSE(Overlap(ra, rb))
            << a << " at " << Describe(ra) << " covers " << b << " at " << Describe(rb);
    }

    Rect banner_;
};

TEST_P(BannerLayoutTest, NoStoreButtonLiesUnderTheBannerFromTheStartToTheList) {
    ASSERT_TRUE(driver().Load("Level6"));
    driver().Seconds(1.0f);
    ShowBanner();
    ExpectNoButtonUnderTheBanner("the start screen");
    ExpectApart(store_paths::kCouponPanel, store_paths::kReceipt);
    ExpectApart(store_paths::kReceiptNext, store_paths::kCouponPanel);
    ExpectApart(store_paths::kWheel, store_paths::kResult);
    ExpectApart(store_paths::kComplete, store_paths::kResult);

    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    driver().Tap(w * 0.5f, h * 0.7f); // the start screen passes the press on: the tablet comes up
    driver().Seconds(2.0f);
    ASSERT_TRUE(driver().Press(store_paths::kContactRow));
    driver().Seconds(1.5f);
    ExpectNoButtonUnderTheBanner("the messenger held up");
    ASSERT_TRUE(driver().Press(store_paths::kSendButton));
    driver().Seconds(3.0f);
    ExpectNoButtonUnderTheBanner("the list beside the view");

    // The whole list is on the screen, clear of the banner, as the player reads it.
    const GameObject* list = Scene::Find(store_paths::kListScreen);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->activeInHierarchy());
    const Rect tablet = RectOf(store_paths::kTablet);
    EXPECT_GE(tablet.x, 0.0f) << Describe(tablet);
    EXPECT_LE(tablet.x + tablet.width, w) << Describe(tablet);
    EXPECT_GE(tablet.y, banner_.height) << Describe(tablet);
    EXPECT_LE(tablet.y + tablet.height, h) << Describe(tablet);

    // Readable beside the view: in reference pixels (canvas units), each row's
    // name at least 40 high and its icon at least 80.
    const Canvas* canvas = list->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float perUnit = canvas->scaleFactor();
    const GameObject* rows = Scene::Find(store_paths::kListRows);
    ASSERT_NE(rows, nullptr);
    int shown = 0;
    for (const Transform* child : rows->transform().children()) {
        const ListItem* row = child->gameObject().GetComponent<ListItem>();
        if (!row || !child->gameObject().activeInHierarchy()) continue;
        ++shown;
        const RectTransform* icon = row->itemIco->gameObject().GetComponent<RectTransform>();
        const RectTransform* label = row->textPro->gameObject().GetComponent<RectTransform>();
        const float iconHeight = icon->ScreenRect().height / perUnit;
        const float labelScale = label->ScreenRect().height / label->rect().height / perUnit;
        EXPECT_GE(iconHeight, 80.0f) << row->GetName();
        EXPECT_GE(static_cast<float>(row->textPro->fontSize) * labelScale, 40.0f) << row->GetName();
        const Rect r = child->gameObject().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.x >= 0.0f && r.x + r.width <= w && r.y >= banner_.height && r.y + r.height <= h)
            << row->GetName() << " at " << Describe(r);
    }
    EXPECT_GE(shown, 2) << "the first list's rows";
}

TEST_P(BannerLayoutTest, NoMapButtonLiesUnderTheBanner) {
    ASSERT_TRUE(driver().Load("WorldMap"));
    driver().Seconds(1.0f);
    ShowBanner();
    ExpectNoButtonUnderTheBanner("the world map");
}

TEST_P(BannerLayoutTest, ThePanelsComeBackDownWhenTheBannerHides) {
    ASSERT_TRUE(driver().Load("Level6"));
    driver().Seconds(1.0f);
    const Rect before = RectOf(store_paths::kReceiptNext);
    ShowBanner();
    const Rect above = RectOf(store_paths::kReceiptNext);
    EXPECT_GE(above.y, banner_.height);
    EXPECT_GT(above.y, before.y);
    service_->HideBanner();
    driver().Frames(2);
    EXPECT_EQ(UI::bottomInset(), 0.0f);
    const Rect after = RectOf(store_paths::kReceiptNext);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(after.height, before.height);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, BannerLayoutTest, PhoneSizes(), SizeName);

} // namespace
} // namespace aisle
