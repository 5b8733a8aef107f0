#pragma once
// The tablet's screens: the lock screen, the messenger (contacts and chat)
// and the shopping list. One screen shows at a time.
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

enum class TABLETSTATE : int32_t { IDLE = 0, LOCKSCREEN = 1, MESSANGER = 2, BUYLIST = 3 };

template <> struct EnumNames<TABLETSTATE> {
    static constexpr std::array<std::string_view, 4> names{"IDLE", "LOCKSCREEN", "MESSANGER", "BUYLIST"};
};

class Tablet : public Component {
  public:
    static constexpr std::string_view kTypeName = "Tablet";
    template <class F> static void Reflect(F& f) {
        f.data("lockScreen", &Tablet::lockScreen)
            .data("chatScreen", &Tablet::chatScreen)
            .data("buyListScreen", &Tablet::buyListScreen)
            .state("state", &Tablet::state)
            .state("activeScreen", &Tablet::activeScreen);
    }

    // Registers the tablet.
    void Awake() override;
    // Hides every screen, then opens the messenger.
    void Start() override;

    // Hides the screen shown and shows the one of `n_state`; nothing when
    // that state is already on. IDLE shows no screen.
    void SetActiveScreen(TABLETSTATE n_state);
    // The same for scene bindings, by the state's number.
    void SetActiveScreenID(int n_state);

    TABLETSTATE GetState() const { return state; }

    // ---- scene data ----
    Ref<GameObject> lockScreen;
    Ref<GameObject> chatScreen; // the messenger: contacts and chat
    Ref<GameObject> buyListScreen;

  private:
    Ref<GameObject> ScreenOf(TABLETSTATE n_state) const;

    TABLETSTATE state = TABLETSTATE::IDLE;
    Ref<GameObject> activeScreen;
};

} // namespace aisle
