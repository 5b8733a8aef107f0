// Scene data is outside input: a template that contains itself and objects
// nested without end are refused with a log line, and the rest loads.
#include "engine/runtime.h"
#include "engine/scene_loader.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

class SceneLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        Debug::ClearHistory();
    }
    void TearDown() override {
        world_.reset();
        if (!chainRoot_.empty()) std::filesystem::remove_all(chainRoot_);
    }

    static long Count(const std::string& line) {
        const auto& h = Debug::History();
        return std::count(h.begin(), h.end(), line);
    }
    // How many objects deep the first-child chain under `go` reaches, `go` included.
    static int ChainDepth(const GameObject& go) {
        const auto& children = go.transform().children();
        return 1 + (children.empty() ? 0 : ChainDepth(children.front()->gameObject()));
    }

    // Templates Chain0 .. Chain<count - 1>, each holding the next, in an asset
    // folder of the test's own in front of the fixtures.
    void WriteTemplateChain(int count) {
        chainRoot_ =
            std::filesystem::temp_directory_path() /
            ("aisle_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(chainRoot_);
        std::filesystem::create_directories(chainRoot_ / "templates");
        for (int i = 0; i < count; ++i) {
            Json entry = {{"name", "Chain" + std::to_string(i)}};
            if (i + 1 < count)
                entry["children"] = Json::array({{{"template", "Chain" + std::to_string(i + 1)}}});
            std::ofstream(chainRoot_ / "templates" / ("Chain" + std::to_string(i) + ".json")) << entry.dump();
        }
        std::vector<std::filesystem::path> roots{chainRoot_};
        for (const auto& root : Runtime::Get().assetRoots())
            roots.push_back(root);
        Runtime::Get().SetAssetRoots(roots);
    }

    std::optional<test::FixtureWorld> world_;
    std::filesystem::path chainRoot_;
};

TEST_F(SceneLoaderTest, TemplatesThatContainThemselvesAreRefusedNamingTheCycleAndTheRestLoads) {
    ASSERT_TRUE(Runtime::Get().LoadNow("TemplateCycles"));
    EXPECT_EQ(Count("Template cycle: Loop -> Loop; none of them is built"), 1);
    EXPECT_EQ(Count("Template cycle: CycleA -> CycleB -> CycleA; none of them is built"), 1);
    EXPECT_TRUE(Debug::Contains(
        "TemplateCycles.json: object 'Loop' is not built: its template 'Loop' is not available"));
    for (const char* refused : {"Loop", "CycleA", "CycleB"})
        EXPECT_EQ(Scene::Find(refused), nullptr) << refused;
    EXPECT_NE(Scene::Find("Before"), nullptr);
    EXPECT_NE(Scene::Find("After"), nullptr);
    // A template that only holds a refused one is built without it.
    const GameObject* holder = Scene::Find("HoldsLoop");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_NE(Scene::Find("HoldsLoop/Kept"), nullptr);
}

TEST_F(SceneLoaderTest, ATemplateOnACycleStaysRefusedWhereverItIsAskedFor) {
    struct Case {
        const char* first;                 // the template asked for first
        const char* cycle;                 // the line that names its cycle
        std::vector<const char*> onTheWay; // every template of the cycle
    };
    const Case cases[] = {
        {"Loop", "Template cycle: Loop -> Loop; none of them is built", {"Loop"}},
        {"CycleA", "Template cycle: CycleA -> CycleB -> CycleA; none of them is built", {"CycleA", "CycleB"}},
        {"CycleB", "Template cycle: CycleB -> CycleA -> CycleB; none of them is built", {"CycleA", "CycleB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Runtime::Get().Reset(); // forgets the kept templates and refusals
        Debug::ClearHistory();
        EXPECT_EQ(Scene::Instantiate(Template{c.first}), nullptr);
        EXPECT_EQ(Count(c.cycle), 1);
        // Asked again, each is refused without being built or its cycle logged again.
        for (const char* name : c.onTheWay)
            EXPECT_EQ(Runtime::Get().TemplatePrototype(name), nullptr) << name;
        EXPECT_EQ(Count(c.cycle), 1);
    }
}

TEST_F(SceneLoaderTest, ObjectsNestedDeeperThanTheLimitAreLeftOutWithALogLine) {
    Json node = {{"name", "Level" + std::to_string(kMaxNestingDepth + 10)}};
    for (int level = kMaxNestingDepth + 9; level >= 1; --level)
        node = {{"name", "Level" + std::to_string(level)}, {"children", Json::array({node})}};
    Json scene = {{"objects", Json::array({node, {{"name", "Beside"}}})}};
    std::vector<GameObject*> roots;
    BuildScene(scene, "Deep.json", roots);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(ChainDepth(*roots[0]), kMaxNestingDepth);
    EXPECT_EQ(roots[1]->name, "Beside");
    const std::string line = "Deep.json: object 'Level" + std::to_string(kMaxNestingDepth + 1) +
                             "' lies deeper than " + std::to_string(kMaxNestingDepth) +
                             " nested objects; it is not built";
    EXPECT_EQ(Count(line), 1);
}

TEST_F(SceneLoaderTest, ATemplateChainTooDeepIsNotBuiltButItsShallowerPartsStillAre) {
    const int length = kMaxNestingDepth + 6;
    WriteTemplateChain(length);
    EXPECT_EQ(Scene::Instantiate(Template{"Chain0"}), nullptr);
    const std::string cut = "Chain" + std::to_string(kMaxNestingDepth - 1) + ".json: object 'Chain" +
                            std::to_string(kMaxNestingDepth) + "' lies deeper than " +
                            std::to_string(kMaxNestingDepth) + " nested objects; it is not built";
    EXPECT_EQ(Count(cut), 1);
    // Nothing half-built was kept: a use of a shorter tail builds it whole.
    GameObject* tail = Scene::Instantiate(Template{"Chain10"});
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(ChainDepth(*tail), length - 10);
}

} // namespace
} // namespace aisle
