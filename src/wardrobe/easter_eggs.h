#pragma once
// EasterEggs: the hidden special products of the store racks. A tapped egg is
// not taken: it flies up before the camera and spins under a message for a
// few seconds, then goes, and its name joins the found list that
// EasterEggs.sav keeps and the clothes library unlocks from.
//
// Scene data: { "type": "EasterEggs", "findText": "<message object>", "foundFX": "<effect template>" }
// The component's own position is where the fly-up aims.
#include "core/easter_eggs_file.h"
#include "platform/ref.h"
#include "platform/reflect.h"
#include "platform/scene.h"

#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Item;

class EasterEggs : public Component {
  public:
    static constexpr std::string_view kTypeName = "EasterEggs";
    template <class F> static void Reflect(F& f) {
        f.data("findText", &EasterEggs::findText)
            .data("foundFX", &EasterEggs::foundFX)
            .data("timerDelay", &EasterEggs::timerDelay)
            .state("timer", &EasterEggs::timer)
            .state("isShow", &EasterEggs::isShow)
            .state("foundItem", &EasterEggs::foundItem);
    }

    // The product names of the eggs found, in the order found; duplicates are
    // kept. EasterEggs.sav keeps the list, so it is the core's
    // (core/easter_eggs_file.h); this is the collection's name for it.
    static inline std::vector<std::string>& unlockedEggs = EasterEggsSave::unlockedEggs;

    // Whether an egg of this product's name has been found (exact name); rack
    // filling leaves found eggs out.
    static bool IsFoundedEgg(const Item& m_item);

    void Awake() override;
    void FixedUpdate() override;

    // The shopper tapped an egg: record it and show it off.
    void FoundEgg(Item& m_item);

    Ref<GameObject> findText;
    Template foundFX;
    float timerDelay = 3.0f; // seconds a found egg is shown
    float timer = 0.0f;
    bool isShow = false;
    Ref<Item> foundItem;
};

} // namespace aisle
