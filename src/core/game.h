#pragma once
// Game: the process-wide flags, the menus' registry entries, the one-time
// start-up, the save sequence of every save file and scene loading. All of it
// is static and outlives scene loads.
#include "platform/ref.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class SaveReader;
class MasterUI;
class MainUI;
class RewardVideoMaster;

class Game {
  public:
    static constexpr int32_t kVersion = 2;

    // A full-screen menu holds the play (start, win, lose, discount, upgrade).
    static inline bool isPause = false;
    // The shopper ignores all touch input while set.
    static inline bool isPauseInput = false;
    // One-shot: the shopper's next input pass drops the touch it classified.
    static inline bool isSkipInput = false;
    // Data.sav must be written at the next unforced save.
    static inline bool isNeedSave = false;
    // DoOnce has run in this process.
    static inline bool isDoOnce = false;
    // A store run was won; cleared when the next scene's menu controller starts.
    static inline bool isNelvarFinish = false;
    // Data.sav had a foreign version: the map must not load its own file.
    static inline bool isWipeSave = false;
    // Written as the first line of Data.sav.
    static inline int32_t Version = kVersion;

    // Registry: the menu controllers of both scene kinds and the reward flow.
    static inline Ref<MasterUI> masterUI;
    static inline Ref<MainUI> mainUI;
    static inline Ref<RewardVideoMaster> rewardVideoMaster;

    // One-time start of the process: loads Data.sav and EasterEggs.sav and
    // sets up the device. Later calls do nothing.
    static void DoOnce();
    // Replaces the current scene at the end of the frame; an unknown name is
    // logged and changes nothing.
    static void LoadLevel(std::string_view levelName);
    // Reports a store run in progress as lost, saves everything and quits.
    static void ExitGame();
    // Writes Data.sav and EasterEggs.sav when forced or dirty, then gives
    // every registered save file its turn (see SaveRegistry).
    static void SaveData(bool isForce);
    // The line reader of every save file: "0" at the end of the file and for
    // an empty or blank line, any other line unchanged. The view stays valid
    // while the reader lives.
    static std::string_view GetNextLine(SaveReader& reader);

    template <class F> static void ForEachRegistryEntry(F&& visit) {
        visit("masterUI", masterUI);
        visit("mainUI", mainUI);
        visit("rewardVideoMaster", rewardVideoMaster);
    }
};

} // namespace aisle
