#pragma once
// ClothesPicker: one cell of the wardrobe grid and of the loot roller's strip:
// the piece's icon on its rarity's background, the new-piece marker and the
// frame round the piece now worn. A tap on a grid cell puts the piece on.
//
// Scene data of the cell template, e.g.
//   { "type": "ClothesPicker", "backImage": "cell:Image", "outlineImage": "outline:Image",
//     "ico": "ico:Image", "newText": "new:Text", "activeButton": "cell:Button" }
// with the cell's button bound to its own ActivePicker.
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Button;
class Image;
class Text;

class ClothesPicker : public Component {
  public:
    static constexpr std::string_view kTypeName = "ClothesPicker";
    template <class F> static void Reflect(F& f) {
        f.data("backImage", &ClothesPicker::backImage)
            .data("outlineImage", &ClothesPicker::outlineImage)
            .data("ico", &ClothesPicker::ico)
            .data("newText", &ClothesPicker::newText)
            .data("activeButton", &ClothesPicker::activeButton)
            .state("clothes", &ClothesPicker::clothes)
            .method("ActivePicker", &ClothesPicker::ActivePicker);
    }

    // Shows the registry library's piece at this catalogue index.
    void SetClothes(int32_t n_clothes);
    // The cell's button: the piece is seen, and worn.
    void ActivePicker();
    void SetOutlineVisible(bool mode);
    // A strip cell: marked when the player does not own the piece yet, and deaf to taps.
    void DisableButton();

    Ref<Image> backImage;
    Ref<Image> outlineImage;
    Ref<Image> ico;
    Ref<Text> newText;
    Ref<Button> activeButton;
    int32_t clothes = -1; // catalogue index of the piece shown; -1 for none
};

} // namespace aisle
