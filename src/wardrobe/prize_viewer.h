#pragma once
// PrizeViewer: the loot room's prize panel: the piece's icon under turning
// rays, "NEW!" or "Duplicate" with its sale price, and the rarity's line.
//
// Scene data, e.g.
//   { "type": "PrizeViewer", "rays": "prizeRays", "clothesIco": "prizeIco:Image", "newText": "prizeNew:Text",
//     "buttonText": "prizeButtonText:Text", "rarityText": "prizeRarity:Text", "sellText": "prizeSell:Text",
//     "sellObject": "prizeSellGroup" }
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Image;
class Text;

class PrizeViewer : public Component {
  public:
    static constexpr std::string_view kTypeName = "PrizeViewer";
    template <class F> static void Reflect(F& f) {
        f.data("rays", &PrizeViewer::rays)
            .data("clothesIco", &PrizeViewer::clothesIco)
            .data("newText", &PrizeViewer::newText)
            .data("buttonText", &PrizeViewer::buttonText)
            .data("rarityText", &PrizeViewer::rarityText)
            .data("sellText", &PrizeViewer::sellText)
            .data("sellObject", &PrizeViewer::sellObject);
    }

    static constexpr float kRaysDegreesPerSecond = 10.0f;

    void Awake() override;
    void FixedUpdate() override;
    // Shows the registry library's piece at this catalogue index.
    void ViewClothes(int32_t clothes);

    Ref<GameObject> rays;
    Ref<Image> clothesIco;
    Ref<Text> newText;
    Ref<Text> buttonText;
    Ref<Text> rarityText;
    Ref<Text> sellText;
    Ref<GameObject> sellObject;
};

} // namespace aisle
