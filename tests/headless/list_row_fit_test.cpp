// Every product a store sells fits its row of the shopping list on every
// phone size: the name, as the renderer lays it out at the size it draws it,
// stays inside the row's panel and clear of the tick box, open and done, and
// reads at least at the list's smallest size; short names keep the full size.
// The rectangles are the draw list's own, from the shipped store's layout.
#include "engine/platform_state.h"
#include "headless/store_paths.h"
#include "platform/font.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "service/offline_service.h"
#include "store/floor/item.h"
#include "store/shopper/list_item.h"
#include "support/phone_screen_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Reference pixels (canvas units) a list name never draws below, and the
// size every name that fits on its line keeps.
constexpr float kSmallestName = 30.0f;
constexpr float kFullName = 40.0f;

std::vector<std::string> EveryProductName() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(AISLE_ASSETS_DIR) + "/stores")) {
        if (entry.path().string().find(".store.json") == std::string::npos) continue;
        std::ifstream in(entry.path());
        const nlohmann::json store = nlohmann::json::parse(in);
        for (const auto& [key, product] : store.at("products").items())
            names.insert(product.at("name").get<std::string>());
    }
    return {names.begin(), names.end()};
}

class ListRowFitTest : public test::PhoneScreenGameTest {
  protected:
    ListRowFitTest() : PhoneScreenGameTest("aisle_list_row_fit_") {}
};

struct Drawn {
    Rect block;     // where the text's lines fall on the screen
    float size = 0; // its font size in reference pixels
};

// The label's text block as the draw list places it: the size it fits its
// rectangle with, laid out at that size in the rectangle's width.
Drawn Place(const Text& label, float perUnit) {
    const RectTransform& rt = *label.gameObject().GetComponent<RectTransform>();
    const Rect screen = rt.ScreenRect();
    const float scale = screen.height / rt.rect().height;
    const int size = label.FontSizeForBox({rt.rect().width, rt.rect().height});
    TextSettings settings;
    settings.fontSize = static_cast<float>(size);
    settings.lineSpacing = label.lineSpacing;
    if (label.horizontalOverflow == HorizontalWrapMode::Wrap) settings.wrapWidth = rt.rect().width;
    const TextExtent extent = Font::Default().Measure(label.text, settings);
    // Left-aligned and centred on the rectangle's height.
    Drawn drawn;
    drawn.block = Rect{screen.x, screen.y + (screen.height - extent.height * scale) * 0.5f,
                       extent.width * scale, extent.height * scale};
    // The pulse's scale does not count: the size the row rests at.
    drawn.size = static_cast<float>(size) * scale / perUnit / label.transform().parent()->localScale().y;
    return drawn;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

TEST_P(ListRowFitTest, EveryProductNameStaysInItsRowClearOfTheTick) {
    Driver& driver = game_->driver();
    ASSERT_TRUE(driver.Load("Level6"));
    driver.Seconds(1.0f);
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    driver.Tap(w * 0.5f, h * 0.7f);
    driver.Seconds(2.0f);
    ASSERT_TRUE(driver.Press(store_paths::kContactRow));
    driver.Seconds(1.5f);
    ASSERT_TRUE(driver.Press(store_paths::kSendButton));
    driver.Seconds(3.0f);

    const GameObject* rows = Scene::Find(store_paths::kListRows);
    ASSERT_NE(rows, nullptr);
    ListItem* row = nullptr;
    for (const Transform* child : rows->transform().children())
        if (ListItem* item = child->gameObject().GetComponent<ListItem>();
            item && child->gameObject().activeInHierarchy()) {
            row = item;
            break;
        }
    ASSERT_NE(row, nullptr) << "the list shows its rows";
    const float perUnit = row->gameObject().GetComponentInParent<Canvas>()->scaleFactor();

    GameObject* probe = Scene::Create("NameProbe");
    Item* product = probe->AddComponent<Item>();
    const std::vector<std::string> names = EveryProductName();
    ASSERT_GT(names.size(), 150u) << "every store's products";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        product->itemName = name;
        LevelItem task;
        task.item = product;
        row->SetTask(task, 2);
        for (int state = 0; state < 2; ++state) {
            if (state == 1) {
                row->SetDone("tick", 1.25f);
                row->SetDone("tick", 12.5f);
            }
            driver.Frames(1);
            // Taken while the row pulses: it scales as a whole, so what lies
            // inside what does not change.
            const Rect panel = row->gameObject().GetComponent<RectTransform>()->ScreenRect();
            const Rect tick = row->checkImage->gameObject().GetComponent<RectTransform>()->ScreenRect();
            const Drawn drawn = Place(*row->textPro, perUnit);
            const char* when = state == 0 ? "open" : "done";
            EXPECT_TRUE(Inside(drawn.block, panel))
                << when << ": the text at " << Describe(drawn.block) << " leaves its row " << Describe(panel);
            EXPECT_LE(drawn.block.x + drawn.block.width, tick.x)
                << when << ": the text at " << Describe(drawn.block) << " runs under the tick "
                << Describe(tick);
            EXPECT_GE(drawn.size, kSmallestName) << when;
            const float oneLine =
                Font::Default().MeasureWidth(name, static_cast<float>(row->textPro->fontSize));
            const RectTransform& label = *row->textPro->gameObject().GetComponent<RectTransform>();
            if (oneLine <= label.rect().width) {
                EXPECT_GE(drawn.size, kFullName) << when << ": a short name";
            }
            if (state == 1) {
                // The strike runs along the name inside the text.
                const Rect strike = row->strike->ScreenRect();
                EXPECT_TRUE(row->strike->gameObject().activeInHierarchy());
                EXPECT_GT(strike.width, 0.0f);
                EXPECT_TRUE(Inside(strike, drawn.block))
                    << "the strike at " << Describe(strike) << " outside the text " << Describe(drawn.block);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ListRowFitTest, test::PhoneSizes(), test::SizeName);

} // namespace
} // namespace aisle
