#include "ui/reward_complete_ui.h"

#include <string>

namespace aisle {

[[maybe_unused]] static const auto& kRewardCompleteUIType = RegisterType<RewardCompleteUI>();

void RewardCompleteUI::SetRewardValue(int32_t reward) {
    if (rewardText) rewardText->text = std::to_string(reward) + "$";
}

} // namespace aisle
