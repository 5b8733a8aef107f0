/*
 * Turns image items into plain triangle lists and finds where a text block sits in its rectangle.
 * AppendImage is the way in for images: it settles the rectangle, then picks a plain quad, nine
 * slices, a linear fill or a radial one. Positions and texture coordinates are cut by the same
 * fractions, so a partial fill uncovers the picture instead of squeezing it. Everything is
 * appended to the caller's vector and nothing in it is cleared, so many items can share one.
 */
#include "window/ui_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace aisle {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

void AppendTriangle(std::vector<UiVertex>& out, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Takes the point's fraction of the rectangle and reads the texture coordinate at that fraction,
// so the picture stays undistorted whatever shape the triangles have. The tiny minimum size avoids
// a division by zero.
UiVertex VertexIn(const Rect& rect, const UvRect& uv, Color color, glm::vec2 point) {
    const glm::vec2 f = (point - rect.min()) / glm::max(rect.size(), glm::vec2(1e-6f));
    return {point, uv.At(f), color};
}

// The part of the rectangle a horizontal or vertical fill shows.
void AppendLinearFill(std::vector<UiVertex>& out, const UiDrawItem& item, const Rect& rect,
                      const UvRect& uv) {
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Rect shown = rect;
    UvRect shownUv = uv;
    const bool horizontal = item.fillMethod == FillMethod::Horizontal;
    const bool fromFar = item.fillOrigin == 1; // right, or top
    // With x = 100, width 200, amount 0.25 and origin 1, length is 50 and start 0.75: the quad
    // runs from x = 250 to 300 and shows the picture's last quarter.
    const float length = (horizontal ? rect.width : rect.height) * amount;
    const float start = fromFar ? 1.0f - amount : 0.0f;
    if (horizontal) {
        shown.x = rect.x + (fromFar ? rect.width - length : 0.0f);
        shown.width = length;
        shownUv.min.x = uv.At({start, 0}).x;
        shownUv.max.x = uv.At({start + amount, 0}).x;
    } else {
        shown.y = rect.y + (fromFar ? rect.height - length : 0.0f);
        shown.height = length;
        shownUv.min.y = uv.At({0, start}).y;
        shownUv.max.y = uv.At({0, start + amount}).y;
    }
    AppendQuad(out, shown, shownUv, item.color);
}

// Where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const glm::vec2 half = rect.size() * 0.5f;
    // The distance along the ray to the left or right side; ty is the same for top or bottom, and
    // the smaller one is where the ray leaves first. A ray almost parallel to a side gets a huge
    // distance, so the other side decides.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return rect.center() + d * std::min(tx, ty);
}

// A pie from the origin edge's midpoint, sweeping the shown share of a turn;
// corners inside the sweep become vertices so the pie fills the rectangle.
void AppendRadialFill(std::vector<UiVertex>& out, const UiDrawItem& item, const Rect& rect,
                      const UvRect& uv) {
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Origins 0 bottom, 1 right, 2 top, 3 left, as angles from the centre.
    static constexpr std::array<float, 4> kOriginAngle{-0.25f, 0.0f, 0.25f, 0.5f};
    const float start = kOriginAngle[static_cast<size_t>(std::clamp(item.fillOrigin, 0, 3))] * kTwoPi;
    // Angles grow counter-clockwise with y up, so a clockwise fill sweeps negatively. Its
    // triangles then wind the other way, which means face culling must be off when they are drawn.
    const float sweep = amount * kTwoPi * (item.fillClockwise ? -1.0f : 1.0f);
    const glm::vec2 half = rect.size() * 0.5f;
    const std::array<float, 4> corners{std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                       std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    // The boundary angles along the sweep: its start, every corner passed, its end.
    std::array<float, 6> angles{};
    // Six angles are the most there can be: start, four corners and end, as in a full turn.
    size_t count = 0;
    angles[count++] = start;
    std::array<float, 4> passed{};
    size_t passedCount = 0;
    // Take a square filled clockwise from the bottom by half: start is -90 degrees and sweep -180.
    // The corners at 135 and -135 degrees lie 135 and 45 along, the other two 225 and 315, past
    // the end. Sorted, the boundary angles are -90, -135, -225 and -270, giving three triangles.
    for (float corner : corners) {
        // How far along the sweep, in its own direction, the corner lies.
        float along = (corner - start) * (sweep < 0.0f ? -1.0f : 1.0f);
        along = std::fmod(along, kTwoPi);
        // fmod keeps the sign of its input, so a negative remainder needs one more turn to land in
        // the range from 0 to a full turn.
        if (along < 0.0f) along += kTwoPi;
        // Strict bounds leave out a corner that falls exactly on the sweep's end, which would only
        // add a triangle without area.
        if (!(along > 0.0f && along < std::abs(sweep))) continue;
        // Kept in order as they come: at most four, so insertion is all it takes.
        size_t at = passedCount++;
        for (; at > 0 && passed[at - 1] > along; --at)
            passed[at] = passed[at - 1];
        passed[at] = along;
    }
    for (size_t i = 0; i < passedCount; ++i)
        angles[count++] = start + passed[i] * (sweep < 0.0f ? -1.0f : 1.0f);
    angles[count++] = start + sweep;

    const UiVertex centre = VertexIn(rect, uv, item.color, rect.center());
    // Between neighbouring angles there is no corner, so the line from a to b runs along one side
    // of the rectangle.
    for (size_t i = 0; i + 1 < count; ++i) {
        const UiVertex a = VertexIn(rect, uv, item.color, EdgePoint(rect, angles[i]));
        const UiVertex b = VertexIn(rect, uv, item.color, EdgePoint(rect, angles[i + 1]));
        AppendTriangle(out, centre, a, b);
    }
}

void AppendSliced(std::vector<UiVertex>& out, const UiDrawItem& item, const SpriteMetrics& sprite,
                  const UvRect& uv) {
    const Rect& r = item.rect;
    // The border in screen pixels, shrunk when the rectangle is too small for two of them.
    float border = sprite.border * item.scale;
    // Half of each side is the limit, so opposite borders can meet but never overlap.
    border = std::min({border, r.width * 0.5f, r.height * 0.5f});
    const float uvBorderX = sprite.border / std::max(sprite.width, 1.0f) * (uv.max.x - uv.min.x);
    const float uvBorderY = sprite.border / std::max(sprite.height, 1.0f) * (uv.max.y - uv.min.y);
    // The share of the border that survived the shrinking, applied to the texture too so that
    // corners are cropped, not squashed. A border of 16 at scale 2 wants 32 pixels; in a rectangle
    // 40 wide and at least as tall it gets 20, so scaleBack is 0.625 and 10 sprite pixels are
    // shown.
    const float scaleBack = sprite.border * item.scale > 0.0f ? border / (sprite.border * item.scale) : 0.0f;
    const std::array<float, 4> xs{r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const std::array<float, 4> ys{r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    const std::array<float, 4> us{uv.min.x, uv.min.x + uvBorderX * scaleBack,
                                  uv.max.x - uvBorderX * scaleBack, uv.max.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y + uvBorderY * scaleBack,
                                  uv.max.y - uvBorderY * scaleBack, uv.max.y};
    for (size_t j = 0; j < 3; ++j)
        for (size_t i = 0; i < 3; ++i) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Middle cells have no size left when the borders meet, and corner and edge cells have
            // none when the scale is 0.
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            AppendQuad(out, cell, {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}}, item.color);
        }
}

} // namespace

// Corners go counter-clockwise from the bottom left, and the diagonal from a to c is shared by
// both triangles. uv.min belongs to the bottom-left corner, so a caller can flip the picture by
// swapping the two v values.
void AppendQuad(std::vector<UiVertex>& out, const Rect& rect, const UvRect& uv, Color color) {
    const UiVertex a{rect.min(), uv.min, color};
    const UiVertex b{{rect.x + rect.width, rect.y}, {uv.max.x, uv.min.y}, color};
    const UiVertex c{rect.max(), uv.max, color};
    const UiVertex d{{rect.x, rect.y + rect.height}, {uv.min.x, uv.max.y}, color};
    AppendTriangle(out, a, b, c);
    AppendTriangle(out, a, c, d);
}

Rect ShadowRect(const Rect& rect, float spread) {
    constexpr float kDrop = 0.45f; // light from above: the shadow falls below
    // A spread of 10 moves the bottom edge down by 14.5 and the top edge up by only 5.5, as the
    // drop of 4.5 shifts the whole grown rectangle.
    return {rect.x - spread, rect.y - spread - spread * kDrop, rect.width + 2.0f * spread,
            rect.height + 2.0f * spread};
}

Rect FitAspect(const Rect& rect, float spriteAspect) {
    // Written as a negation so that a NaN aspect is turned away too. The height check guards the
    // division below.
    if (!(spriteAspect > 0.0f) || rect.height <= 0.0f) return rect;
    Rect fitted = rect;
    // A 200 by 100 rectangle is wider than a square sprite, so the height is kept, the width
    // becomes 100 and 50 pixels stay free on each side.
    if (rect.width / rect.height > spriteAspect)
        fitted.width = rect.height * spriteAspect;
    else
        fitted.height = rect.width / spriteAspect;
    fitted.x = rect.x + (rect.width - fitted.width) * 0.5f;
    fitted.y = rect.y + (rect.height - fitted.height) * 0.5f;
    return fitted;
}

void AppendImage(std::vector<UiVertex>& out, const UiDrawItem& item, const SpriteMetrics& sprite,
                 const UvRect& uv) {
    if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
    // Sliced images ignore preserveAspect, since their middle is meant to stretch. Fills work on
    // the fitted rectangle, so their amount is a share of the visible picture.
    const Rect rect = item.preserveAspect && item.imageType != ImageType::Sliced
                          ? FitAspect(item.rect, sprite.width / std::max(sprite.height, 1.0f))
                          : item.rect;
    switch (item.imageType) {
    case ImageType::Simple:
        AppendQuad(out, rect, uv, item.color);
        break;
    case ImageType::Sliced:
        if (sprite.border > 0.0f)
            AppendSliced(out, item, sprite, uv);
        else
            AppendQuad(out, rect, uv, item.color);
        break;
    case ImageType::Filled:
        if (item.fillMethod == FillMethod::Radial360)
            AppendRadialFill(out, item, rect, uv);
        else
            AppendLinearFill(out, item, rect, uv);
        break;
    }
}

TextAlign HorizontalAlign(TextAnchor anchor) {
    // Relies on the anchors being numbered in rows of three, each running left, centre, right:
    // value 5 leaves 2 and so aligns right.
    switch (static_cast<int>(anchor) % 3) {
    case 1:
        return TextAlign::Center;
    case 2:
        return TextAlign::Right;
    default:
        return TextAlign::Left;
    }
}

TextPlacement PlaceText(const UiDrawItem& item, const TextLayout& layout, float lineHeight) {
    TextPlacement placement;
    const size_t lines = layout.LineCount();
    placement.visibleLines = lines;
    if (item.truncate && lines > 0) {
        // Line k spans from k line pitches down to one line height below that.
        const float pitch = lineHeight * item.lineSpacing;
        size_t fit = 0;
        constexpr float kSlack = 0.01f; // a block exactly as tall as its rectangle fits
        // With a line height of 20, spacing 1.5 and a rectangle 60 high, the lines need 20, 50 and
        // 80 pixels, so two fit. Their height further down is 20 + 30 = 50.
        while (fit < lines && static_cast<float>(fit) * pitch + lineHeight <= item.rect.height + kSlack)
            ++fit;
        placement.visibleLines = fit;
    }
    placement.height =
        placement.visibleLines == lines
            ? layout.height
            : (placement.visibleLines == 0 ? 0.0f
                                           : lineHeight + static_cast<float>(placement.visibleLines - 1) *
                                                              lineHeight * item.lineSpacing);
    const glm::vec2 f = AnchorFraction(item.alignment); // x from the left, y from the top
    const float left = item.rect.x + (item.rect.width - layout.width) * f.x;
    // The free height is shared out by the anchor: a fraction of 0 puts the block's top at the
    // rectangle's top, 1 puts its bottom at the rectangle's bottom. A block larger than its
    // rectangle makes the free space negative and spills over, evenly on both sides when centred.
    const float top = item.rect.y + item.rect.height - (item.rect.height - placement.height) * f.y;
    placement.topLeft = {left, top};
    return placement;
}

} // namespace aisle
