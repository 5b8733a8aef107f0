#pragma once
// Tutorial: the first run's guidance and, from level 2 on, the guide the
// guide button calls. Declared here with the entries the shopping list and
// the messenger call; the tutorial work completes the class in place. Until
// then the type is not registered, so no scene holds one, GamePlay::tutorial
// stays absent and the callers' presence tests skip these calls.
#include "platform/component.h"
#include "store/floor/level_item.h"

namespace aisle {

class GameObject;

class Tutorial : public Component {
  public:
    // Guide mode (level 2 on): only the arrow for the task the guide button chose.
    bool isGuide = false;

    // Points the guidance at a task of the list.
    void SetGuideItem(const LevelItem& levelItem);
    // Ends all guidance: no open task is left.
    void HideTutorial();
    void HideArrow();
    // Places the tap hint on a user-interface element (the first contact).
    void ManualShow(GameObject* target);
    // Places the tap hint on the tablet's send button.
    void ShowTabletButtonTutorial();
    // Ends the manual tablet hints: the automatic guidance takes over.
    void SetAutoShow();
};

} // namespace aisle
