#include "store/shopper/tutorial.h"

namespace aisle {

// The guidance itself comes with the tutorial work; these entries exist so the
// list and the messenger can keep their calls in place. No Tutorial can be in
// a scene before then (the type is not registered), so none of them runs.
void Tutorial::SetGuideItem(const LevelItem&) {}
void Tutorial::HideTutorial() {}
void Tutorial::HideArrow() {}
void Tutorial::ManualShow(GameObject*) {}
void Tutorial::ShowTabletButtonTutorial() {}
void Tutorial::SetAutoShow() {}

} // namespace aisle
