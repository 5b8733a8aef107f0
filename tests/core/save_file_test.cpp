/*
 * Pins down the line-based save format from reading, parsing and writing through to replacing the
 * file on disk. SaveReader hands out one line at a time and its typed calls turn that line into a
 * value or nullopt, while SaveWriter produces text that the reader must take back unchanged. The
 * tests in memory need no folder; those on the fixture use a real one to check missing files,
 * blocked writes and the temporary file. Several tests also check the log, so its history has to
 * be clear before the step under test.
 */
#include "core/game.h"
#include "core/save_file.h"
#include "core_test_fixture.h"

#include <bit>
#include <cfloat>
#include <limits>

namespace aisle {
namespace {

using SaveFileTest = CoreTest;

// Uses up the reader. Each view is copied into a string, so the result does not depend on the
// reader's buffer. Blank lines are kept, and a line end at the very end of the text adds no extra
// line.
std::vector<std::string> AllLines(SaveReader& reader) {
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line))
        lines.emplace_back(line);
    return lines;
}

TEST(SaveReaderTest, AcceptsLfCrAndCrlfLineEnds) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    // A last line without an end still counts, and CRLF is one end, so "a\rb\nc\r\nd" gives four
    // lines. The byte-order mark is a separate literal because a hex escape takes in every hex
    // digit after it and would swallow the 7.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\r\nb", {"a", "", "b"}}, // an empty line between LF and CRLF
        {"a\r\rb", {"a", "", "b"}},   // two CRs are two line ends
        {"\xEF\xBB\xBF"
         "7\n",
         {"7"}}, // a byte-order mark is not part of the first value
        {"", {}},
    };
    for (const Case& c : cases) {
        SaveReader reader("Test.sav", c.content);
        EXPECT_EQ(AllLines(reader), c.lines) << c.content;
    }
}

// The text has six lines and is read eight times; the last two reads are past the end and give
// "0", as blank lines do. " 7 " keeps its spaces, so trimming is left to the parsers.
TEST(SaveReaderTest, NextLineReadsZeroForBlankAndMissingLinesAndKeepsOthersUntrimmed) {
    SaveReader reader("Test.sav", "5\n\n   \n\t\n 7 \nname with spaces");
    const char* expected[] = {"5", "0", "0", "0", " 7 ", "name with spaces", "0", "0"};
    for (const char* e : expected)
        EXPECT_EQ(Game::GetNextLine(reader), e);
}

// Spaces and tabs around the number are allowed, but the rest must be one whole number, so "4x"
// and "1.5" are refused instead of being read as 4 and 1. 2147483648 is one above the largest
// int32_t and gives nullopt, not a wrapped or clamped value.
TEST(SaveParseTest, Integers) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"7", 7},
        {" 42 ", 42},
        {"\t-3", -3},
        {"0", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"4x", std::nullopt},
        {"1.5", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
    };
    // Comparing optionals keeps a real 0 apart from a failed parse.
    for (const Case& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

// The decimal mark is a point, so "0,5" is refused. 1e50 is beyond the float range and gives
// nullopt rather than infinity.
TEST(SaveParseTest, Floats) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"0.1", 0.1f},      {"35.5", 35.5f},        {" 2 ", 2.0f},         {"-0.25", -0.25f},
        {"1e-07", 1e-7f},   {"100", 100.0f},        {"0,5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"1e50", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

// "1" is no flag, so a line holding a number cannot be read as true by mistake.
TEST(SaveParseTest, BooleansInAnyLetterCase) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    const Case cases[] = {{"True", true},      {"False", false},   {"TRUE", true},
                          {"false", false},    {" tRuE ", true},   {"yes", std::nullopt},
                          {"1", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseBool(c.text), c.value) << '"' << c.text << '"';
}

TEST(SaveWriterTest, FloatsReadBackBitForBitWithAPoint) {
    const float values[] = {0.1f,        35.5f,       0.0f,    -0.0f,        1e-7f,
                            1.0f / 3.0f, 123456.789f, FLT_MAX, FLT_TRUE_MIN, -99.99f};
    SaveWriter writer;
    for (float v : values)
        writer.WriteFloat(v);
    // A decimal comma would make the text unreadable, since ParseFloat refuses it.
    EXPECT_EQ(writer.content().find(','), std::string::npos);
    SaveReader reader("Test.sav", writer.content());
    for (float v : values) {
        const auto back = reader.NextFloat();
        ASSERT_TRUE(back);
        // Bits are compared because 0.0f == -0.0f is true, so a lost minus sign would pass a plain
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(v)) << v;
    }
}

// Shortest means the fewest digits that still give the same float: 0.1f is "0.1", and 100.0f is
// "100" with no point.
TEST(SaveWriterTest, WritesTheShortestForms) {
    SaveWriter writer;
    writer.WriteFloat(0.1f);
    writer.WriteFloat(35.5f);
    writer.WriteFloat(100.0f);
    writer.WriteInt(-12);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteString("Golden Egg");
    EXPECT_EQ(writer.content(), "0.1\n35.5\n100\n-12\nTrue\nFalse\nGolden Egg\n");
}

// A break kept inside a text would split it over two lines and shift the values after it. Each
// break becomes one space, so the trailing CR leaves a space before the line's own end.
TEST(SaveWriterTest, LineBreaksInsideATextAreWrittenAsSpaces) {
    Debug::ClearHistory();
    SaveWriter writer;
    writer.WriteString("two\nlines\r");
    EXPECT_EQ(writer.content(), "two lines \n");
    EXPECT_TRUE(Debug::Contains("Save text \"two\nlines\r\" has a line break; written with spaces"));
}

TEST(SaveReaderTest, ABadLineIsLoggedWithFileAndLineNumber) {
    Debug::ClearHistory();
    SaveReader reader("Data.sav", "1\nabc\nnope\nx");
    EXPECT_EQ(reader.NextInt(), 1);
    EXPECT_EQ(reader.NextInt(), std::nullopt);
    EXPECT_EQ(reader.NextBool(), std::nullopt);
    EXPECT_EQ(reader.NextFloat(), std::nullopt);
    EXPECT_EQ(reader.NextBool(), std::nullopt); // past the end: "0" is not a flag
    EXPECT_TRUE(Debug::Contains("Data.sav line 2: \"abc\" is not a 32-bit whole number"));
    EXPECT_TRUE(Debug::Contains("Data.sav line 3: \"nope\" is not True or False"));
    EXPECT_TRUE(Debug::Contains("Data.sav line 4: \"x\" is not a number"));
    EXPECT_TRUE(Debug::Contains("Data.sav line 5: \"0\" is not True or False"));
}

TEST_F(SaveFileTest, OpenReadsAFileAndReportsAMissingOneQuietly) {
    EXPECT_FALSE(SaveReader::Open(File("Missing.sav")));
    // A missing file leaves the log empty, which sets it apart from the folder below, where
    // something exists but cannot be read.
    EXPECT_TRUE(Debug::History().empty());

    WriteText("Some.sav", "3\r\nx\r\n");
    auto reader = SaveReader::Open(File("Some.sav"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->fileName(), "Some.sav");
    EXPECT_EQ(AllLines(*reader), (std::vector<std::string>{"3", "x"}));

    std::filesystem::create_directory(File("Folder.sav"));
    EXPECT_FALSE(SaveReader::Open(File("Folder.sav")));
    EXPECT_TRUE(Debug::Contains("Cannot read Folder.sav"));
}

// The second write meets an existing file, so it shows that the old text is replaced and not added
// to.
TEST_F(SaveFileTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    ASSERT_TRUE(WriteFileAtomic(File("Data.sav"), "old\n"));
    ASSERT_TRUE(WriteFileAtomic(File("Data.sav"), "new\n"));
    EXPECT_EQ(ReadText("Data.sav"), "new\n");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File("Data.sav"))));
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileAndIsLogged) {
    struct Case {
        const char* name;
        void (*block)(const std::filesystem::path& folder); // makes the write fail
        // False for the second case, whose block removes the whole folder and any old file with
        // it.
        bool hasOldFile;
        const char* log;
    };
    const Case cases[] = {
        // The temporary file cannot be created: something else holds its name.
        {"temporary blocked",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directory(folder / "Data.sav.tmp");
         },
         true, "Cannot save Data.sav: Is a directory"},
        // The folder cannot hold files at all (a plain file stands in its place).
        {"no folder",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove_all(folder);
             // The stream is a temporary, so the file is closed before the write under test
             // begins.
             std::ofstream(folder) << "not a folder";
         },
         false, "Cannot save Data.sav: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        if (c.hasOldFile) {
            ASSERT_TRUE(WriteFileAtomic(File("Data.sav"), "2\n5\n"));
        }
        c.block(dir_);
        // Cleared after the setup, so the message found below comes from the failing write.
        Debug::ClearHistory();
        EXPECT_FALSE(WriteFileAtomic(File("Data.sav"), "2\n6\n"));
        EXPECT_TRUE(Debug::Contains(c.log));
        if (c.hasOldFile) {
            EXPECT_EQ(ReadText("Data.sav"), "2\n5\n");
        }
        // The second case leaves a plain file at dir_; remove_all takes that away too, and the
        // folder is there again for the fixture's teardown.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
    }
}

// Takes a bare file name and puts it in the fixture's folder.
TEST_F(SaveFileTest, SaveFilesLiveInThePersistentDataFolder) {
    EXPECT_EQ(SaveFilePath("Data.sav"), dir_ / "Data.sav");
}

} // namespace
} // namespace aisle
