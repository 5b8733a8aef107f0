/*
 * Writes a reward into its label: 150 reads "150$".
 */
#include "ui/reward_complete_ui.h"

#include <string>

namespace aisle {

void RewardCompleteUI::SetRewardValue(int32_t reward) {
    if (rewardText) rewardText->text = std::to_string(reward) + "$";
}

} // namespace aisle
