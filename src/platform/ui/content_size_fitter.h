#pragma once
// Sizes its own object to what the object's content asks for (its text, or
// its layout group's children), so a label or a column grows with what it holds.
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <> struct EnumNames<FitMode> {
    static constexpr std::array<std::string_view, 3> names{"Unconstrained", "MinSize", "PreferredSize"};
};

class ContentSizeFitter final : public Component {
  public:
    static constexpr std::string_view kTypeName = "ContentSizeFitter";
    template <class F> static void Reflect(F& f) {
        f.data("horizontalFit", &ContentSizeFitter::horizontalFit)
            .data("verticalFit", &ContentSizeFitter::verticalFit);
    }

    FitMode horizontalFit = FitMode::Unconstrained; // Unconstrained leaves that side as it is
    FitMode verticalFit = FitMode::Unconstrained;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace aisle
