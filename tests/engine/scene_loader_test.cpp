// Scene data is outside input: a template that contains itself, objects
// nested without end and values of the wrong type are refused with a log
// line, and the rest loads. A file is compiled once; every load copies it.
#include "engine/runtime.h"
#include "engine/scene_loader.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/type_registration.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Its defaults, 1.5 and "unset", are values the test scenes do not write, so finding them after a
// load shows that the field was not given.
class LoadProbe : public Component {
  public:
    static constexpr std::string_view kTypeName = "LoadProbe";
    template <class F> static void Reflect(F& f) {
        f.data("speed", &LoadProbe::speed)
            .data("label", &LoadProbe::label)
            .data("target", &LoadProbe::target)
            .data("other", &LoadProbe::other)
            .state("awakened", &LoadProbe::awakened);
    }
    float speed = 1.5f;
    std::string label = "unset";
    Ref<GameObject> target;
    Ref<LoadProbe> other;
    // Expected to be 1 on a loaded object: Awake ran once on it, and no count came over from the
    // object it was copied from.
    int awakened = 0;
    void Awake() override { ++awakened; }
};
[[maybe_unused]] const auto& kLoadProbeType = RegisterType<LoadProbe>();

class SceneLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        // Cleared once the world exists, so lines logged while it is being set up do not disturb
        // the counts.
        Debug::ClearHistory();
    }
    void TearDown() override {
        // The world goes first, so the test's folder still exists while the world is being torn
        // down. The path is empty when the test wrote no files, and then nothing is removed.
        world_.reset();
        if (!chainRoot_.empty()) std::filesystem::remove_all(chainRoot_);
    }

    // Counts entries equal to the whole line, not those that merely contain it, so the expected
    // text must match to the last character.
    static long Count(const std::string& line) {
        const auto& h = Debug::History();
        return std::count(h.begin(), h.end(), line);
    }
    // How many objects deep the first-child chain under `go` reaches, `go` included.
    static int ChainDepth(const GameObject& go) {
        const auto& children = go.transform().children();
        // An object without children counts as 1, so A holding B holding C gives 3. Siblings after
        // the first are not followed.
        return 1 + (children.empty() ? 0 : ChainDepth(children.front()->gameObject()));
    }

    // A folder of the test's own, in front of the fixtures, holding `file` under `folder`.
    std::filesystem::path WriteAsset(const std::string& folder, const std::string& name,
                                     const std::string& text) {
        // Named after the running test, so tests that write files do not share a folder. TearDown
        // deletes whatever this path names.
        chainRoot_ =
            std::filesystem::temp_directory_path() /
            ("aisle_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(chainRoot_ / folder);
        const std::filesystem::path file = chainRoot_ / folder / (name + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load looks for it.
        std::ofstream(file) << text;
        // The test's folder comes first, ahead of the fixtures. It is left out when the old roots
        // are copied, so that calling this repeatedly, as the damaged file test does in its loop,
        // does not list it twice.
        std::vector<std::filesystem::path> roots{chainRoot_};
        for (const auto& root : Runtime::Get().assetRoots())
            if (root != chainRoot_) roots.push_back(root);
        Runtime::Get().SetAssetRoots(roots);
        return file;
    }

    // Templates Chain0 .. Chain<count - 1>, each holding the next, in an asset
    // folder of the test's own in front of the fixtures.
    void WriteTemplateChain(int count) {
        chainRoot_ =
            std::filesystem::temp_directory_path() /
            ("aisle_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an earlier run may have left, since a longer old chain would give the last
        // template's neighbours files that this chain does not have.
        std::filesystem::remove_all(chainRoot_);
        std::filesystem::create_directories(chainRoot_ / "templates");
        for (int i = 0; i < count; ++i) {
            Json entry = {{"name", "Chain" + std::to_string(i)}};
            // The last template gets no children, which ends the chain: with a count of 3, Chain0
            // holds Chain1, Chain1 holds Chain2, and Chain2 holds nothing.
            if (i + 1 < count)
                entry["children"] = Json::array({{{"template", "Chain" + std::to_string(i + 1)}}});
            std::ofstream(chainRoot_ / "templates" / ("Chain" + std::to_string(i) + ".json")) << entry.dump();
        }
        // Unlike WriteAsset this adds the folder without looking for it among the old roots, so it
        // is meant to be called once per test.
        std::vector<std::filesystem::path> roots{chainRoot_};
        for (const auto& root : Runtime::Get().assetRoots())
            roots.push_back(root);
        Runtime::Get().SetAssetRoots(roots);
    }

    // Held in an optional so that SetUp and TearDown decide when the world is built and destroyed.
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
    // Only Kept is left: the refused child leaves no empty placeholder behind.
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_NE(Scene::Find("HoldsLoop/Kept"), nullptr);
}

TEST_F(SceneLoaderTest, ATemplateOnACycleStaysRefusedWhereverItIsAskedFor) {
    struct Case {
        const char* first;                 // the template asked for first
        const char* cycle;                 // the line that names its cycle
        std::vector<const char*> onTheWay; // every template of the cycle
    };
    // The logged cycle starts at whichever template was asked for first, so the same pair reads A,
    // B, A in one case and B, A, B in the other.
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
        // Still 1 after the repeated requests, so the refusal is remembered for every template on
        // the cycle and not just for the one asked for first.
        EXPECT_EQ(Count(c.cycle), 1);
    }
}

TEST_F(SceneLoaderTest, ObjectsNestedDeeperThanTheLimitAreLeftOutWithALogLine) {
    // The chain is built from the inside out: it starts with the deepest object and each pass
    // wraps it in a parent. Level1 ends up as the root, so an object's number equals its depth.
    Json node = {{"name", "Level" + std::to_string(kMaxNestingDepth + 10)}};
    for (int level = kMaxNestingDepth + 9; level >= 1; --level)
        node = {{"name", "Level" + std::to_string(level)}, {"children", Json::array({node})}};
    Json scene = {{"objects", Json::array({node, {{"name", "Beside"}}})}};
    std::vector<GameObject*> roots;
    BuildScene(scene, "Deep.json", roots);
    ASSERT_EQ(roots.size(), 2u);
    // Level1 up to the limit are built. The next one is the first to be refused and the only one
    // named, although ten levels are dropped with it.
    EXPECT_EQ(ChainDepth(*roots[0]), kMaxNestingDepth);
    EXPECT_EQ(roots[1]->name, "Beside");
    const std::string line = "Deep.json: object 'Level" + std::to_string(kMaxNestingDepth + 1) +
                             "' lies deeper than " + std::to_string(kMaxNestingDepth) +
                             " nested objects; it is not built";
    EXPECT_EQ(Count(line), 1);
}

TEST_F(SceneLoaderTest, ATemplateChainTooDeepIsNotBuiltButItsShallowerPartsStillAre) {
    // Chain0 lies at depth 1, so the template whose number equals the limit would lie one level
    // too deep. Six templates are beyond the limit.
    const int length = kMaxNestingDepth + 6;
    WriteTemplateChain(length);
    // A template that had to be cut is refused as a whole, unlike objects nested in a scene file,
    // where the levels within the limit remain.
    EXPECT_EQ(Scene::Instantiate(Template{"Chain0"}), nullptr);
    // The line names the file that holds the refused use, which is the template just before it in
    // the chain.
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

namespace aisle {
namespace {

TEST_F(SceneLoaderTest, AValueOfTheWrongTypeIsLoggedWithItsObjectsPathAndSkipped) {
    struct Case {
        const char* entry; // the child of "Aisle", as written in the file
        const char* line;  // the warning it gives
        const char* built; // the path the child is then found at
    };
    // An unusable name falls back to GameObject, or to Product when the entry uses the TestBox
    // template. The layer 4294967296 is 2 to the power 32; cut down to 32 bits it would become 0,
    // the same as the default, so only the log line can tell a refusal from a silent wrap.
    const Case cases[] = {
        {R"({"name": 5})", R"(Bad.json: Aisle/GameObject "name" expects a text; it is skipped)",
         "Aisle/GameObject"},
        {R"({"name": {"x": 1}, "template": "TestBox"})",
         R"(Bad.json: Aisle/Product "name" expects a text; it is skipped)", "Aisle/Product"},
        {R"({"name": "Shelf", "tag": 3})", R"(Bad.json: Aisle/Shelf "tag" expects a text; it is skipped)",
         "Aisle/Shelf"},
        {R"({"name": "Shelf", "layer": 1e30})",
         R"(Bad.json: Aisle/Shelf "layer" expects a whole number; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "layer": 4294967296})",
         R"(Bad.json: Aisle/Shelf "layer" expects a whole number; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "active": "yes"})",
         R"(Bad.json: Aisle/Shelf "active" expects true or false; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "template": 7})",
         R"(Bad.json: Aisle/Shelf "template" expects a text; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "id": [1]})", R"(Bad.json: Aisle/Shelf "id" expects a text; it is skipped)",
         "Aisle/Shelf"},
        {R"({"name": "Shelf", "components": {"type": "LoadProbe"}})",
         R"(Bad.json: Aisle/Shelf "components" expects a list; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "children": "many"})",
         R"(Bad.json: Aisle/Shelf "children" expects a list; it is skipped)", "Aisle/Shelf"},
        {R"({"name": "Shelf", "components": [{"type": "LoadProbe", "enabled": "no"}]})",
         R"(Bad.json: Aisle/Shelf LoadProbe "enabled" expects true or false; it is skipped)", "Aisle/Shelf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Runtime::Get().Reset();
        Debug::ClearHistory();
        // Each entry is placed as the only child of Aisle, with Beside as a second root to show
        // that the damage does not spread to its neighbours.
        const Json scene = Json::parse(std::string(R"({"objects": [{"name": "Aisle", "children": [)") +
                                       c.entry + R"(]}, {"name": "Beside"}]})");
        std::vector<GameObject*> roots;
        BuildScene(scene, "Bad.json", roots);
        EXPECT_EQ(Count(c.line), 1);
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[1]->name, "Beside");
        // The expected path starts with "Aisle/", which is six characters, while the search here
        // begins below Aisle and needs only the rest.
        ASSERT_NE(roots[0]->transform().Find(std::string(c.built).substr(6)), nullptr);
        const GameObject& child = roots[0]->transform().GetChild(0)->gameObject();
        EXPECT_EQ(child.layer, 0); // what was skipped keeps its default
        EXPECT_TRUE(child.activeSelf());
        EXPECT_EQ(child.tag, "");
        // A refused "enabled" value leaves the component switched on; entries that build no
        // LoadProbe pass over this check.
        if (auto* probe = child.GetComponent<LoadProbe>()) {
            EXPECT_TRUE(probe->enabled());
        }
    }
}

TEST_F(SceneLoaderTest, ObjectsNestedTwentyThousandDeepInAFileLoadTheirFirstLevelsAtOnce) {
    constexpr int kLevels = 20000;
    std::string text = R"({"objects": [)";
    for (int i = 0; i < kLevels; ++i)
        text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    // Each level opened an object and its list of children, so each needs one "]}". The outer list
    // stays open for Beside.
    for (int i = 0; i < kLevels; ++i)
        text += "]}";
    text += R"(, {"name": "Beside"}]})";
    WriteAsset("scenes", "Deep", text);
    ASSERT_TRUE(Runtime::Get().LoadNow("Deep"));
    ASSERT_NE(Scene::Find("L0"), nullptr);
    // Names count from 0 here, so L0 is at depth 1 and the first object left out is the one whose
    // number equals the limit.
    EXPECT_EQ(ChainDepth(*Scene::Find("L0")), kMaxNestingDepth);
    EXPECT_NE(Scene::Find("Beside"), nullptr);
    EXPECT_EQ(Count("Deep.json: object 'L" + std::to_string(kMaxNestingDepth) + "' lies deeper than " +
                    std::to_string(kMaxNestingDepth) + " nested objects; it is not built"),
              1);
}

TEST_F(SceneLoaderTest, EveryLoadCopiesTheCompiledFileWithReferencesIntoItsOwnObjects) {
    // A refers to "b" before that object appears in the file, and "b/C" goes from the id to a
    // child by name. The unknown field "colour" is there to produce one warning for each time the
    // file is read.
    const std::filesystem::path file = WriteAsset("scenes", "Probes", R"({"objects": [
        {"name": "A", "components": [{"type": "LoadProbe", "speed": 4, "target": "b", "other": "b/C",
                                      "colour": 1}]},
        {"id": "b", "name": "B", "children": [{"name": "C", "components": [{"type": "LoadProbe"}]}]}]})");
    const std::string unknown = "Probes.json: A LoadProbe has no field 'colour'";
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(Runtime::Get().LoadNow("Probes"));
        auto* a = Scene::Find("A")->GetComponent<LoadProbe>();
        GameObject* b = Scene::Find("B");
        GameObject* c = Scene::Find("B/C");
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(a->speed, 4.0f);
        EXPECT_EQ(a->label, "unset"); // not given: the new component's own default
        EXPECT_EQ(a->awakened, 1);
        // References across roots and into children land on this load's objects.
        EXPECT_EQ(a->target.get(), b);
        EXPECT_EQ(a->other.get(), c->GetComponent<LoadProbe>());
        // Guards against a reference left pointing into the kept compiled objects instead of the
        // ones made by this load.
        EXPECT_FALSE(a->target->isPrototype());
        // C gives no speed, so it has the default and not the 4 that belongs to A.
        EXPECT_EQ(c->GetComponent<LoadProbe>()->speed, 1.5f);
        // The file's warnings come from reading it, once.
        EXPECT_EQ(Count(unknown), 1);
    }
    // Changed on disk, it is read and compiled again.
    std::ofstream(file) << R"({"objects": [{"name": "A", "components": [{"type": "LoadProbe", "speed": 2,
                                            "label": "new", "colour": 2}]}]})";
    // Moves the write time forward so that the change shows even if both writes fall within one
    // tick of the file system's clock.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
    ASSERT_TRUE(Runtime::Get().LoadNow("Probes"));
    auto* a = Scene::Find("A")->GetComponent<LoadProbe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->speed, 2.0f);
    EXPECT_EQ(a->label, "new");
    EXPECT_FALSE(a->target);
    EXPECT_EQ(Scene::Find("B"), nullptr);
    // The history was not cleared in between, so this is one warning from the first reading and
    // one from the second; the three loads together added just one.
    EXPECT_EQ(Count(unknown), 2);
}

TEST_F(SceneLoaderTest, ADamagedSceneFileLeavesTheCurrentSceneStanding) {
    struct Case {
        const char* text;
        const char* line;
        bool loads; // a readable list of objects replaces the scene with what it can build
    };
    // The first text is cut off and cannot be parsed. The next two are valid JSON without a list
    // of objects. Only the last has such a list, and its three unusable entries do not stop it
    // from loading.
    const Case cases[] = {
        {R"({"objects": [{"name": "X"})", "Malformed JSON in ", false},
        {R"({"things": []})", "Broken.json: no \"objects\" list", false},
        {R"([1, 2])", "Broken.json: no \"objects\" list", false},
        {R"({"objects": [3, "x", null, {"name": "Kept"}]})",
         "Broken.json: an object entry is not a JSON object", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Runtime::Get().Reset();
        Debug::ClearHistory();
        // Created after the Reset, which would otherwise affect it. It is gone exactly when the
        // load succeeded.
        Scene::Create("Standing");
        WriteAsset("scenes", "Broken", c.text);
        EXPECT_EQ(Runtime::Get().LoadNow("Broken"), c.loads);
        EXPECT_EQ(Scene::Find("Standing") == nullptr, c.loads);
        // Searches for a part of a line, because the expected texts give only the fixed portion of
        // the message.
        EXPECT_TRUE(std::any_of(Debug::History().begin(), Debug::History().end(),
                                [&](const std::string& l) { return l.find(c.line) != std::string::npos; }));
    }
    // A readable file with damaged entries loads what it can.
    EXPECT_NE(Scene::Find("Kept"), nullptr);
    // Reads the scene and history left by the last case, since both are reset at the start of a
    // pass. The case that loads must therefore stay last in the list. The number, the text and the
    // null give one line each.
    EXPECT_EQ(Count("Broken.json: an object entry is not a JSON object"), 3);
}

} // namespace
} // namespace aisle
