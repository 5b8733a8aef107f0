#pragma once
// RewardCompleteUI: shown after a watched video with the amount won; its
// button (bound to RewardVideoMaster.ApplyReward) pays it out.
#include "platform/reflect.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class RewardCompleteUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "RewardCompleteUI";
    template <class F> static void Reflect(F& f) { f.data("rewardText", &RewardCompleteUI::rewardText); }

    // Shows the amount followed by "$".
    void SetRewardValue(int32_t reward);

    Ref<Text> rewardText;
};

} // namespace aisle
