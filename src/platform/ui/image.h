#pragma once
// A sprite stretched over its rectangle, or a part of it for progress bars and dials.
#include "platform/reflect.h"
#include "platform/ui/graphic.h"

#include <array>
#include <string>
#include <string_view>

namespace aisle {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <> struct EnumNames<ImageType> {
    static constexpr std::array<std::string_view, 3> names{"Simple", "Sliced", "Filled"};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Radial360"};
};

class Image : public Graphic {
  public:
    static constexpr std::string_view kTypeName = "Image";
    template <class F> static void Reflect(F& f) {
        Graphic::Reflect(f);
        f.data("sprite", &Image::sprite)
            .data("imageType", &Image::imageType)
            .data("fillMethod", &Image::fillMethod)
            .data("fillOrigin", &Image::fillOrigin)
            .data("fillAmount", &Image::fillAmount)
            .data("fillClockwise", &Image::fillClockwise)
            .data("preserveAspect", &Image::preserveAspect)
            .data("shadow", &Image::shadow);
    }

    std::string sprite; // the sprite's name; empty draws a plain coloured rectangle
    ImageType imageType = ImageType::Simple;
    // For Filled images: which way the shown part grows, from which edge
    // (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360:
    // 0 bottom, 1 right, 2 top, 3 left), and how much of it shows, 0..1.
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A soft drop shadow under the image, so a panel or a button stands off
    // what lies behind it.
    bool shadow = false;
};

} // namespace aisle
