#pragma once
// Places the children in a grid of equal cells, row by row from the top-left.
#include "platform/ui/layout_group.h"

#include <array>
#include <glm/vec2.hpp>
#include <string_view>

namespace aisle {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <> struct EnumNames<GridConstraint> {
    static constexpr std::array<std::string_view, 3> names{"Flexible", "FixedColumnCount", "FixedRowCount"};
};

class GridLayoutGroup final : public LayoutGroup {
  public:
    static constexpr std::string_view kTypeName = "GridLayoutGroup";
    template <class F> static void Reflect(F& f) {
        LayoutGroup::Reflect(f);
        f.data("cellSize", &GridLayoutGroup::cellSize)
            .data("spacing", &GridLayoutGroup::spacing)
            .data("constraint", &GridLayoutGroup::constraint)
            .data("constraintCount", &GridLayoutGroup::constraintCount);
    }

    glm::vec2 cellSize{100.0f, 100.0f}; // every child is given this size
    glm::vec2 spacing{0.0f, 0.0f};
    // Flexible fits as many columns as the width allows; the fixed modes
    // take constraintCount columns or rows (at least 1).
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis axis, glm::vec2 size) override;
    void SetLayout(Axis axis, glm::vec2 size) override;

  private:
    int ColumnsFor(int children, float width) const;
};

} // namespace aisle
