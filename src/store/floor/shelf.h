#pragma once
// A decorative shelf: a grid of goods that are only scenery (no price, no
// tag, no place on the list).
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Shelf : public Component {
  public:
    static constexpr std::string_view kTypeName = "Shelf";
    template <class F> static void Reflect(F& f) {
        f.data("items", &Shelf::items)
            .data("offsetPosition", &Shelf::offsetPosition)
            .data("rowCount", &Shelf::rowCount)
            .data("lineCount", &Shelf::lineCount)
            .state("width", &Shelf::width)
            .state("depth", &Shelf::depth);
    }

    // Measures the box collider (without scale) and fills the grid as children.
    void Start() override;

    Template items; // the decoration cloned into every slot
    glm::vec3 offsetPosition{0.0f};
    int rowCount = 1;
    int lineCount = 1;

  private:
    float width = 0.0f; // collider size along z
    float depth = 0.0f; // collider size along x
};

} // namespace aisle
