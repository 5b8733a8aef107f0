// Sound.sav: the player's sound switch survives a restart, files written
// before it existed still load, and a damaged file leaves the sound on.
#include "core/game.h"
#include "core/sound_file.h"
#include "core_test_fixture.h"
#include "platform/audio.h"

#include <algorithm>

namespace aisle {
namespace {

class SoundFileTest : public CoreTest {};

TEST_F(SoundFileTest, TheBootReadsTheSwitchAndADamagedOrMissingFileLeavesTheSoundOn) {
    struct Case {
        const char* name;
        const char* file; // none: no file
        bool muted;
        const char* log; // the warning expected, if any
    };
    const Case cases[] = {
        {"no file (a player of an older build)", nullptr, false, nullptr},
        {"muted", "True\n", true, nullptr},
        {"muted, any letter case, CRLF", "true\r\n", true, nullptr},
        {"on", "False\n", false, nullptr},
        {"empty", "", false, nullptr},
        {"damaged", "loud\n", false, "Sound.sav line 1: \"loud\" is not True or False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved switch and the audio mute are static and outlive a case. Without these resets
        // the muted cases would leak into the ones that expect sound.
        ResetStaticHolders();
        Audio::SetMuted(false);
        Debug::ClearHistory();
        std::filesystem::remove(File("Sound.sav"));
        // This tests the pointer, not the text: the case named empty still creates a file with
        // nothing in it, while the first case creates none.
        if (c.file) WriteText("Sound.sav", c.file);
        // An old Data.sav beside it loads as it always did.
        WriteText("Data.sav", "2\n3\n40\n0\n0\n0\n5\n0\n0\n0\n0\n0\n");
        Game::DoOnce();
        // Both sides are checked because they are separate state: the value that will be saved and
        // the mute the audio really applies.
        EXPECT_EQ(SoundSave::isMuted, c.muted);
        EXPECT_EQ(Audio::muted(), c.muted);
        // The level and the money are the second and third lines of Data.sav. They must load the
        // same whatever happened to the sound file.
        EXPECT_EQ(GamePlay::level, 3);
        EXPECT_EQ(GamePlay::globalMoney, 40);
        const auto& lines = Debug::History();
        if (c.log)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), c.log), 1);
        else
            EXPECT_TRUE(lines.empty());
    }
}

TEST_F(SoundFileTest, TheSwitchIsSavedWithTheNextSaveAndOnlyWhenItChanged) {
    Game::DoOnce();
    Game::SaveData(false);
    EXPECT_FALSE(Exists("Sound.sav")) << "nothing changed, nothing written";
    SoundSave::SetMuted(true);
    EXPECT_TRUE(Audio::muted()) << "heard at once, before any save";
    Game::SaveData(false);
    EXPECT_EQ(ReadText("Sound.sav"), "True\n");
    SoundSave::SetMuted(false);
    // Setting the same value twice must not cancel the write still pending from the first change.
    SoundSave::SetMuted(false);
    Game::SaveData(false);
    EXPECT_EQ(ReadText("Sound.sav"), "False\n");
    // With the file deleted, a save that recreated it would show that the change was still marked
    // as pending after having been written.
    std::filesystem::remove(File("Sound.sav"));
    Game::SaveData(false);
    EXPECT_FALSE(Exists("Sound.sav"));
    Game::SaveData(true);
    EXPECT_EQ(ReadText("Sound.sav"), "False\n") << "a forced save writes it";
}

} // namespace
} // namespace aisle
