#pragma once
// BoxChanceInfo: the panel that tells what a box may give, opened by the info
// buttons beside the box offers.
//
// Scene data: { "type": "BoxChanceInfo", "windowPanel": "chancePanel", "titleText": "chanceTitle:Text",
//               "descriptionText": "chanceText:Text" }
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Text;

class BoxChanceInfo : public Component {
  public:
    static constexpr std::string_view kTypeName = "BoxChanceInfo";
    template <class F> static void Reflect(F& f) {
        f.data("windowPanel", &BoxChanceInfo::windowPanel)
            .data("titleText", &BoxChanceInfo::titleText)
            .data("descriptionText", &BoxChanceInfo::descriptionText)
            .method("ActivePanel", &BoxChanceInfo::ActivePanel)
            .method("ClosePanel", &BoxChanceInfo::ClosePanel);
    }

    void Start() override;
    // ID: the box's rarity value.
    void ActivePanel(int32_t ID);
    void ClosePanel();

    Ref<GameObject> windowPanel;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
};

} // namespace aisle
