// Registers the interface's component types so scene files can name them.
#include "platform/ui.h"

namespace aisle {

// Each registration runs as this file's static variables are initialised, and the variables exist
// only to make those calls happen. A new component type needs a line here before scene files can
// name it. If this is linked from a static library, the linker must be made to keep it.
[[maybe_unused]] static const auto& kRectTransformType = RegisterType<RectTransform>();
[[maybe_unused]] static const auto& kCanvasType = RegisterType<Canvas>();
[[maybe_unused]] static const auto& kImageType = RegisterType<Image>();
[[maybe_unused]] static const auto& kTextType = RegisterType<Text>();
[[maybe_unused]] static const auto& kButtonType = RegisterType<Button>();
[[maybe_unused]] static const auto& kSliderType = RegisterType<Slider>();
[[maybe_unused]] static const auto& kVerticalLayoutGroupType = RegisterType<VerticalLayoutGroup>();
[[maybe_unused]] static const auto& kHorizontalLayoutGroupType = RegisterType<HorizontalLayoutGroup>();
[[maybe_unused]] static const auto& kGridLayoutGroupType = RegisterType<GridLayoutGroup>();
[[maybe_unused]] static const auto& kContentSizeFitterType = RegisterType<ContentSizeFitter>();

} // namespace aisle
