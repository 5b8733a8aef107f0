#include "wardrobe/shiny_checker.h"

#include "platform/object.h"
#include "platform/ui/text.h"
#include "wardrobe/easter_eggs.h"

#include <algorithm>

namespace aisle {

void ShinyChecker::Start() {
    if (easterEggs.empty()) {
        gameObject().SetActive(false);
        return;
    }
    CheckEasterEggs();
}

void ShinyChecker::CheckEasterEggs() {
    // Each known egg counts once: the found list keeps a second find of the
    // same name (another copy of the egg on the rack), and counting every
    // pair would read more eggs found than there are.
    unlockedCount =
        static_cast<int32_t>(std::count_if(easterEggs.begin(), easterEggs.end(), [](const std::string& name) {
            return std::find(EasterEggs::unlockedEggs.begin(), EasterEggs::unlockedEggs.end(), name) !=
                   EasterEggs::unlockedEggs.end();
        }));
    const auto known = static_cast<int32_t>(easterEggs.size());
    Text* label = countText.get();
    if (!label) return;
    label->text = std::to_string(unlockedCount) + "/" + std::to_string(known);
    if (unlockedCount >= known) label->color = doneColor;
}

} // namespace aisle
