// A save file is never lost: one that cannot be read is kept and the game
// saves beside it, a save that fails goes to the file's second name, the next
// start loads the newer of the two, nothing blocks on a pipe, and every step
// of a write is in the order that survives a power cut.
#include "core/data_file.h"
#include "core/easter_eggs_file.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/saturating.h"
#include "core/save_file.h"
#include "core/save_file_calls.h"
#include "core_test_fixture.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace aisle {
namespace {

class SaveProtectionTest : public CoreTest {
  protected:
    void TearDown() override {
        SaveCalls() = SystemSaveFileCalls();
        ForgetKeptSaveFiles();
        CoreTest::TearDown();
    }
    // A fresh process on the same folder: nothing loaded, nothing kept.
    void NextStart() {
        ForgetKeptSaveFiles();
        ResetStaticHolders();
        Debug::ClearHistory();
        LoadDataFile();
    }
    static constexpr const char* kLevel7 = "2\n7\n450\n12.5\n0\n0\n5\n1\n0\n0\n0\n0\n";
};

bool LogStartsWith(std::string_view prefix) {
    const auto& h = Debug::History();
    return std::any_of(h.begin(), h.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

// Reads of Data.sav fail as a card with a bad sector does.
ssize_t FailingRead(int, void*, size_t) {
    errno = EIO;
    return -1;
}

TEST_F(SaveProtectionTest, AFileThatCannotBeReadIsNeverReplacedAndTheGameSavesBesideIt) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file); // puts the unreadable Data.sav in place
        bool keepsContent;                               // the original holds the level-7 text afterwards
    };
    const Case cases[] = {
        {"read error",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << kLevel7;
             SaveCalls().read = FailingRead;
         },
         true},
        {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, false},
        {"pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        ForgetKeptSaveFiles();
        ResetStaticHolders();
        Debug::ClearHistory();
        c.make(File("Data.sav"));

        LoadDataFile(); // a pipe would block here for ever if it were opened
        SaveCalls() = SystemSaveFileCalls();
        EXPECT_EQ(GamePlay::level, 1);
        EXPECT_TRUE(Debug::Contains("Cannot read Data.sav"));
        EXPECT_TRUE(std::any_of(Debug::History().begin(), Debug::History().end(), [](const std::string& l) {
            return l.starts_with("Data.sav (") &&
                   l.ends_with(") is kept as it is; this game saves as Data.sav.2");
        }));

        GamePlay::level = 2;
        EXPECT_TRUE(SaveDataFile());
        EXPECT_TRUE(SaveDataFile()); // and again: the kept file stays kept
        if (c.keepsContent) {
            EXPECT_EQ(ReadText("Data.sav"), kLevel7);
        } else {
            EXPECT_FALSE(std::filesystem::is_regular_file(File("Data.sav")));
        }
        EXPECT_EQ(ReadText("Data.sav.2").substr(0, 4), "2\n2\n");
    }
}

TEST_F(SaveProtectionTest, AnUnreadableFileComesBackAtTheNextStartWhenItCanBeReadAgain) {
    WriteText("Data.sav", kLevel7);
    SaveCalls().read = FailingRead;
    LoadDataFile();
    SaveCalls() = SystemSaveFileCalls();
    EXPECT_EQ(GamePlay::level, 1);
    // Nothing was saved in that process: the next start reads the intact file.
    NextStart();
    EXPECT_EQ(GamePlay::level, 7);
    EXPECT_EQ(GamePlay::globalMoney, 450);
}

TEST_F(SaveProtectionTest, AFailedSaveGoesToTheSecondNameAndTheNextStartLoadsTheNewer) {
    WriteText("Data.sav", kLevel7);
    LoadDataFile();
    ASSERT_EQ(GamePlay::level, 7);
    // Something holds the temporary name: the first name cannot be written.
    std::filesystem::create_directory(TemporaryPathFor(File("Data.sav")));
    GamePlay::level = 8;
    EXPECT_FALSE(SaveDataFile()); // still dirty: the first name is tried again next time
    EXPECT_TRUE(Debug::Contains("Cannot save Data.sav: Is a directory"));
    EXPECT_TRUE(Debug::Contains("Saved Data.sav as Data.sav.2; the next start loads the newer of the two"));
    EXPECT_EQ(ReadText("Data.sav"), kLevel7);

    NextStart();
    EXPECT_EQ(GamePlay::level, 8);
    EXPECT_TRUE(Debug::Contains("Loading Data.sav.2, the newest save of Data.sav"));

    // Once the first name takes a save again, the second one goes.
    std::filesystem::remove(TemporaryPathFor(File("Data.sav")));
    GamePlay::level = 9;
    EXPECT_TRUE(SaveDataFile());
    EXPECT_FALSE(Exists("Data.sav.2"));
    NextStart();
    EXPECT_EQ(GamePlay::level, 9);
}

TEST_F(SaveProtectionTest, AFolderNamedLikeTheFileLosesNoProgressAcrossStarts) {
    std::filesystem::create_directory(File("Data.sav"));
    GamePlay::level = 5;
    EXPECT_FALSE(SaveDataFile());
    NextStart();
    EXPECT_EQ(GamePlay::level, 5);
    GamePlay::level = 6;
    EXPECT_TRUE(SaveDataFile()); // the folder is kept now; the second name is the file's place
    NextStart();
    EXPECT_EQ(GamePlay::level, 6);
}

TEST_F(SaveProtectionTest, APipeUnderTheTemporaryNameDoesNotBlockASave) {
    ASSERT_EQ(::mkfifo(TemporaryPathFor(File("Data.sav")).c_str(), 0644), 0);
    GamePlay::level = 3;
    EXPECT_FALSE(SaveDataFile());
    EXPECT_TRUE(Debug::Contains("Cannot save Data.sav: No such device or address"));
    NextStart();
    EXPECT_EQ(GamePlay::level, 3);
}

// The order of one save's steps, as the system sees them.
std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

TEST_F(SaveProtectionTest, TheDataIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    Steps().clear();
    SaveCalls().fsync = [](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        Steps().push_back(S_ISDIR(st.st_mode) ? "flush folder" : "flush file");
        return SystemSaveFileCalls().fsync(fd);
    };
    SaveCalls().rename = [](const char* from, const char* to) {
        Steps().push_back("rename");
        return SystemSaveFileCalls().rename(from, to);
    };
    ASSERT_TRUE(WriteFileAtomic(File("Data.sav"), "2\n4\n"));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"flush file", "rename", "flush folder"}));
}

TEST_F(SaveProtectionTest, AFailureAtAnyStepOfAWriteKeepsThePreviousFile) {
    struct Case {
        const char* name;
        void (*inject)();
        const char* log;
    };
    const Case cases[] = {
        {"disk full",
         [] {
             SaveCalls().write = [](int, const void*, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             };
         },
         "Cannot save Data.sav: No space left on device"},
        {"flush",
         [] {
             SaveCalls().fsync = [](int) {
                 errno = EIO;
                 return -1;
             };
         },
         "Cannot save Data.sav: Input/output error"},
        {"close",
         [] {
             SaveCalls().close = [](int fd) {
                 ::close(fd);
                 errno = EIO;
                 return -1;
             };
         },
         "Cannot save Data.sav: Input/output error"},
        {"rename",
         [] {
             SaveCalls().rename = [](const char*, const char*) {
                 errno = EROFS;
                 return -1;
             };
         },
         "Cannot save Data.sav: Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveCalls() = SystemSaveFileCalls();
        ASSERT_TRUE(WriteFileAtomic(File("Data.sav"), "2\n5\n"));
        Debug::ClearHistory();
        c.inject();
        EXPECT_FALSE(WriteFileAtomic(File("Data.sav"), "2\n6\n"));
        SaveCalls() = SystemSaveFileCalls();
        EXPECT_TRUE(Debug::Contains(c.log));
        EXPECT_EQ(ReadText("Data.sav"), "2\n5\n");
        EXPECT_FALSE(Exists("Data.sav.tmp"));
    }
}

TEST_F(SaveProtectionTest, ABadLineIsLoggedAsAShortPrefix) {
    const std::string huge(10'000'000, 'x');
    WriteText("Data.sav", "2\n" + huge + "\n");
    LoadDataFile();
    const std::string expected = "Data.sav line 2: \"" + std::string(kLoggedValueBytes, 'x') +
                                 "... (10000000 bytes)\" is not a 32-bit whole number";
    EXPECT_TRUE(Debug::Contains(expected));
    for (const std::string& line : Debug::History())
        EXPECT_LT(line.size(), 200u);
    // A cut never splits a character.
    EXPECT_EQ(ShortForLog(std::string(kLoggedValueBytes - 1, 'a') + "\xC3\xA9" + "tail"),
              std::string(kLoggedValueBytes - 1, 'a') + "... (" + std::to_string(kLoggedValueBytes + 5) +
                  " bytes)");
}

TEST_F(SaveProtectionTest, LoadedProgressIsBoundedToWhatTheGameGrowsFrom) {
    struct Case {
        const char* file;
        int32_t level, wallet, gifts;
        float fill;
        const char* log;
    };
    const Case cases[] = {
        {"2\n2147483647\n5\n0\n0\n0\n0\n", kMaxProgress, 5, 0, 0.0f,
         "Data.sav line 2: level 2147483647 lowered to 1000000000"},
        {"2\n3\n-20\n0\n0\n0\n0\n", 3, 0, 0, 0.0f, "Data.sav line 3: wallet -20 raised to 0"},
        {"2\n3\n1\nnan\n2147483647\n0\n0\n", 3, 1, kMaxProgress, 0.0f,
         "Data.sav line 5: gift count 2147483647 lowered to 1000000000"},
        {"2\n3\n1\n1e30\n0\n0\n0\n", 3, 1, 0, 100.0f, "Data.sav line 4: store progress 1000000015"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ResetStaticHolders();
        Debug::ClearHistory();
        WriteText("Data.sav", c.file);
        LoadDataFile();
        EXPECT_EQ(GamePlay::level, c.level);
        EXPECT_EQ(GamePlay::globalMoney, c.wallet);
        EXPECT_EQ(FreeBoxSave::showGifts, c.gifts);
        EXPECT_EQ(GamePlay::currentMoney, c.fill);
        EXPECT_TRUE(LogStartsWith(c.log)) << c.log;
    }
}

TEST(SaturatingAddTest, StopsAtItsBoundsInsteadOfWrapping) {
    struct Case {
        int32_t value, add, high, low, sum;
    };
    const Case cases[] = {
        {1, 1, kMaxProgress, 1, 2},
        {kMaxProgress, 1, kMaxProgress, 1, kMaxProgress},
        {std::numeric_limits<int32_t>::max(), 1, std::numeric_limits<int32_t>::max(), 0,
         std::numeric_limits<int32_t>::max()},
        {5, std::numeric_limits<int32_t>::max(), kMaxProgress, 0, kMaxProgress},
        {5, -10, kMaxProgress, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingAdd(c.value, c.add, c.high, c.low), c.sum) << c.value << " + " << c.add;
}

TEST_F(SaveProtectionTest, TheEggFileIsBoundedByTheEggsAGameCanHold) {
    // Far more lines than eggs: the same few names again and again, then more
    // different names than any game hides.
    std::string text = "2000000\n";
    for (int i = 0; i < 200'000; ++i)
        text += (i % 2 ? "Golden Egg\n" : "Blue Egg\n");
    text += std::string(kMaxEggNameBytes + 1, 'n') + "\n"; // line 200002
    for (size_t i = 0; i < kMaxFoundEggs + 50; ++i)
        text += "Egg " + std::to_string(i) + "\n";
    WriteText("EasterEggs.sav", text);
    LoadEasterEggsFile();
    const auto& eggs = EasterEggsSave::unlockedEggs;
    ASSERT_EQ(eggs.size(), kMaxFoundEggs);
    EXPECT_EQ(eggs[0], "Blue Egg");
    EXPECT_EQ(eggs[1], "Golden Egg");
    EXPECT_EQ(eggs[2], "Egg 0");
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav: more than 256 different eggs; the rest is not read"));
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav: 199998 repeated names dropped"));
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav line 200002: \"" + std::string(kLoggedValueBytes, 'n') +
                                "... (257 bytes)\" is too long for an egg's name"));

    // A save writes each egg once, never more than the bound.
    EasterEggsSave::unlockedEggs.push_back("Blue Egg");
    ASSERT_TRUE(SaveEasterEggsFile());
    EXPECT_TRUE(ReadText("EasterEggs.sav").starts_with("256\nBlue Egg\nGolden Egg\nEgg 0\n"));
}

} // namespace
} // namespace aisle
