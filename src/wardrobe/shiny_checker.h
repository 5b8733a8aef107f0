#pragma once
// ShinyChecker: the label that counts the store eggs found, "found/known",
// against the names of every egg the stores hide. It takes its done colour
// once every egg is found, and hides itself when it knows no eggs.
//
// Scene data: { "type": "ShinyChecker", "countText": "eggCount:Text", "doneColor": "#f2b705",
//               "easterEggs": ["Speckled Egg Sun Hat", ...] }
#include "platform/color.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Text;

class ShinyChecker : public Component {
  public:
    static constexpr std::string_view kTypeName = "ShinyChecker";
    template <class F> static void Reflect(F& f) {
        f.data("countText", &ShinyChecker::countText)
            .data("doneColor", &ShinyChecker::doneColor)
            .data("easterEggs", &ShinyChecker::easterEggs)
            .state("unlockedCount", &ShinyChecker::unlockedCount)
            .method("CheckEasterEggs", &ShinyChecker::CheckEasterEggs);
    }

    void Start() override;

    // Counts the known eggs found so far and shows the count.
    void CheckEasterEggs();

    // ---- scene data ----
    Ref<Text> countText;
    Color doneColor = Color::White();
    std::vector<std::string> easterEggs; // the product names of every egg

    // ---- working state ----
    int32_t unlockedCount = 0;
};

} // namespace aisle
