#pragma once
// LabelFit: a label hung over the world map (a shop's level, a district's
// counter, the avatar's speech cloud) that shows only while it lies wholly on
// the screen and below the panels along the top edge, so a player never
// sees one cut by an edge or tucked under the wallet and the district's
// counter. It hides by turning its pictures and texts off, so the panel
// goes on following its object and comes back as soon as it fits.
//
// Scene data, on the label's own canvas, e.g.
//   { "type": "LabelFit", "panel": "zone1Panel:RectTransform", "topClear": 340 }
#include "platform/component.h"
#include "platform/reflect.h"

#include <string_view>
#include <vector>

namespace aisle {

class Canvas;
class Graphic;
class RectTransform;

class LabelFit : public Component {
  public:
    static constexpr std::string_view kTypeName = "LabelFit";
    template <class F> static void Reflect(F& f) {
        f.data("panel", &LabelFit::panel).data("topClear", &LabelFit::topClear);
    }

    void Start() override;
    void Update() override;

    // Whether the label fits where it stands now.
    bool Fits() const;
    bool isShown() const { return shown_; }

    // ---- scene data ----
    Ref<RectTransform> panel;
    float topClear = 0.0f; // reference pixels along the top edge the label keeps out of

  private:
    void Show(bool shown);

    std::vector<Ref<Graphic>> graphics_; // every picture and text of the label, taken once
    Ref<Canvas> canvas_; // the label's own canvas, whose scale turns reference pixels into the screen's
    bool shown_ = true;
};

} // namespace aisle
