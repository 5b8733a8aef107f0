/*
 * Arranges children in equal cells, filled row by row. The column count comes from the constraint
 * or the available width, and the rows follow from it. On each axis CalculateLayoutInput states
 * the size needed and SetLayout places the children; the vertical calls read size.x, so the width
 * must be settled before them.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace aisle {
namespace {

// Rounds up for a non-negative a and a positive b: 7 children in 3 columns need (7 + 2) / 3 = 3
// rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// The length of `cells` cells with gaps between them, padding included.
float Span(int cells, float cell, float gap, float pad) {
    // With positive spacing, zero cells would count as minus one gap; the clamp leaves just the
    // padding.
    return pad + std::max(0.0f, static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap);
}

} // namespace

int GridLayoutGroup::ColumnsFor(int children, float width) const {
    const int count = std::max(constraintCount, 1);
    int columns = children;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        columns = count;
        break;
    case GridConstraint::FixedRowCount:
        columns = CeilDiv(children, count);
        break;
    case GridConstraint::Flexible:
        // The last cell has no gap after it, so one is added to the width: cells of 100 with gaps
        // of 10 in 320 give 330 / 110 = 3. A pitch of zero or less keeps all children in one row.
        if (const float pitch = cellSize.x + spacing.x; pitch > 0.0f) {
            // The small slack keeps a width that is exactly n cells from rounding down to n - 1.
            columns =
                static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / pitch));
        }
        break;
    }
    // At least one column keeps the callers' divisions valid, and no more than there are children
    // keeps empty columns out of the alignment.
    return std::clamp(columns, 1, std::max(children, 1));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis, glm::vec2 size) {
    const int children = LayoutChildCount();
    const int count = std::max(constraintCount, 1);
    LayoutSizes& out = sizesOn(axis);
    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        // A flexible grid prefers to be roughly square: 10 children ask for 4 columns, though one
        // is its minimum.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children))));
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(children, count);
        }
        out.min = Span(minColumns, cellSize.x, spacing.x, padding.horizontal());
        out.preferred = Span(preferredColumns, cellSize.x, spacing.x, padding.horizontal());
    } else {
        const int rows = constraint == GridConstraint::FixedRowCount
                             ? count
                             : CeilDiv(children, ColumnsFor(children, size.x));
        out.min = out.preferred = Span(rows, cellSize.y, spacing.y, padding.vertical());
    }
    out.flexible = 0.0f;
}

void GridLayoutGroup::SetLayout(Axis axis, glm::vec2 size) {
    const int children = LayoutChildCount();
    if (children == 0) return;
    const int columns = ColumnsFor(children, size.x);
    const bool horizontal = axis == Axis::Horizontal;
    const int cells = horizontal ? columns : CeilDiv(children, columns);
    const float cell = horizontal ? cellSize.x : cellSize.y;
    const float gap = horizontal ? spacing.x : spacing.y;
    // The span is passed without padding because StartOffset accounts for it.
    const float start = StartOffset(axis, size, Span(cells, cell, gap, 0.0f));
    int i = 0;
    ForEachLayoutChild([&](RectTransform& child) {
        // With 3 columns, index 4 lands in column 1 of row 1.
        const int index = horizontal ? i % columns : i / columns;
        PlaceChild(child, axis, start + static_cast<float>(index) * (cell + gap), cell);
        ++i;
    });
}

} // namespace aisle
