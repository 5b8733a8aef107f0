// The found-eggs label: the known eggs found out of all known, in its
// normal colour until every one is found, then in the done colour; a label
// that knows no eggs hides.
#include "support/fixture_world.h"

#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "wardrobe/easter_eggs.h"
#include "wardrobe/shiny_checker.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

const Color kNormal{0.1f, 0.1f, 0.1f, 1.0f};
const Color kDone{0.83f, 0.6f, 0.0f, 1.0f};
const std::vector<std::string> kEggs{"Hat A", "Top B", "Gown C", "Fedora D", "Boots E"};

class ShinyCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
    }
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }
    // A label configured with `names`, started with `found` as the found list.
    ShinyChecker& Start(const std::vector<std::string>& names, const std::vector<std::string>& found) {
        EasterEggs::unlockedEggs = found;
        GameObject* go = Scene::Create("EggCounter");
        checker_ = go->AddComponent<ShinyChecker>();
        checker_->easterEggs = names;
        checker_->doneColor = kDone;
        checker_->countText = Scene::Create("Count", &go->transform())->AddComponent<Text>();
        checker_->countText->color = kNormal;
        Runtime::Get().Frame(Time::fixedDeltaTime + 1e-7f);
        return *checker_;
    }

    std::optional<test::FixtureWorld> world_;
    Ref<ShinyChecker> checker_;
};

TEST_F(ShinyCheckerTest, CountsTheKnownEggsFoundAndTakesTheDoneColourWhenAllAre) {
    struct Case {
        std::vector<std::string> found;
        std::string label;
        bool done;
    };
    const Case cases[] = {
        {{}, "0/5", false},
        {{"Top B", "Boots E"}, "2/5", false},
        // Names of no known egg, and a different case, count for nothing.
        {{"Top B", "top b", "Something Else"}, "1/5", false},
        // A second find of the same egg (another copy on the rack) counts once.
        {{"Top B", "Top B", "Top B"}, "1/5", false},
        {{"Boots E", "Fedora D", "Gown C", "Top B", "Hat A"}, "5/5", true},
    };
    for (const Case& c : cases) {
        ShinyChecker& checker = Start(kEggs, c.found);
        const Text& text = *checker.countText;
        EXPECT_EQ(text.text, c.label) << c.label;
        EXPECT_EQ(text.color == kDone, c.done) << c.label;
        EXPECT_EQ(text.color == kNormal, !c.done) << c.label;
        EXPECT_TRUE(checker.gameObject().activeSelf());
        Scene::Destroy(&checker.gameObject());
        Runtime::Get().Frame(Time::fixedDeltaTime + 1e-7f);
    }
}

TEST_F(ShinyCheckerTest, ALabelThatKnowsNoEggsHides) {
    ShinyChecker& checker = Start({}, {"Top B"});
    EXPECT_FALSE(checker.gameObject().activeSelf());
    EXPECT_EQ(checker.countText->text, "");
}

} // namespace
} // namespace aisle
