#pragma once
// A user-interface button that rolls one rack forward; bind its click to "ActiveButton".
#include "platform/reflect.h"
#include "store/floor/rack.h"

#include <string_view>

namespace aisle {

class RackButton : public Component {
  public:
    static constexpr std::string_view kTypeName = "RackButton";
    template <class F> static void Reflect(F& f) {
        f.data("rack", &RackButton::rack).method("ActiveButton", &RackButton::ActiveButton);
    }

    void ActiveButton();

    Ref<Rack> rack;
};

} // namespace aisle
