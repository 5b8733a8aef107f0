// RegisterGame: every component type the sources declare can be named by
// scene files, every type the shipped scenes name exists, and registering a
// second time changes nothing.
#include "engine/scene_loader.h"
#include "headless/register_game.h"
#include "platform/reflect.h"
#include "platform/static_holders.h"
#include "store/shopper/buy_list.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Declared for code that refers to them, but completed by work still to come;
// until then no scene may hold one, so they stay unregistered. None today.
const std::set<std::string> kNotYetRegistered = {};

const std::filesystem::path kRepository =
    std::filesystem::path(AISLE_TEST_FIXTURES).parent_path().parent_path();

// Every `static constexpr std::string_view kTypeName = "X";` in a header
// under src/, the declaration each component type starts with.
std::set<std::string> DeclaredTypeNames() {
    static const std::regex declaration(R"re(^\s*static constexpr std::string_view kTypeName = "(\w+)";)re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRepository / "src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, declaration)) names.insert(match[1]);
    }
    return names;
}

void CollectComponentTypes(const Json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const Json& component : *it)
                if (component.is_object() && component.contains("type") && component["type"].is_string())
                    out.insert(component["type"].get<std::string>());
        for (const auto& [key, value] : node.items())
            CollectComponentTypes(value, out);
    } else if (node.is_array()) {
        for (const Json& value : node)
            CollectComponentTypes(value, out);
    }
}

TEST(RegisterGameTest, EveryDeclaredComponentTypeIsRegistered) {
    const std::set<std::string> declared = DeclaredTypeNames();
    // The scan itself works: the engine's, the core's and the menus' types are among them.
    for (const char* known : {"Camera", "InitPlay", "Shelf", "BuyList", "MasterUI"})
        EXPECT_TRUE(declared.count(known)) << known;
    for (const std::string& name : declared) {
        if (kNotYetRegistered.count(name)) {
            EXPECT_EQ(FindType(name), nullptr) << name << " is registered now: take it off kNotYetRegistered";
        } else {
            EXPECT_NE(FindType(name), nullptr) << name << " is declared but no register_types.cpp lists it";
        }
    }
}

TEST(RegisterGameTest, EveryTypeTheShippedScenesAndTemplatesNameIsRegistered) {
    int files = 0;
    std::set<std::string> named;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(kRepository / "assets" / folder)) {
            if (entry.path().extension() != ".json") continue;
            Json doc;
            ASSERT_TRUE(ReadJsonFile(entry.path(), doc)) << entry.path();
            CollectComponentTypes(doc, named);
            ++files;
        }
    }
    EXPECT_GT(files, 2);
    EXPECT_TRUE(named.count("Camera"));
    for (const std::string& name : named)
        EXPECT_NE(FindType(name), nullptr) << name;
}

TEST(RegisterGameTest, ASecondCallChangesNeitherTheTypesNorTheHoldersDefaults) {
    const std::vector<const TypeInfo*> before = AllTypes();
    const int defaultTaskCount = BuyList::maxPossibleTaskCount;
    BuyList::maxPossibleTaskCount = defaultTaskCount + 3;

    RegisterGame();
    EXPECT_EQ(AllTypes(), before);
    ResetStaticHolders();
    EXPECT_EQ(BuyList::maxPossibleTaskCount, defaultTaskCount);
}

} // namespace
} // namespace aisle
