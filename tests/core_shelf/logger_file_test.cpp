/*
 * Writes log entries to real files in a temporary data folder and compares the whole text. The
 * files are read while their logger is still open, so an entry has to reach the file before Log
 * returns. Further tests cover two threads sharing a logger, names that lead out of the folder and
 * a disk that takes no more data.
 */
#include "core_shelf/logger_file.h"
#include "platform/files.h"
#include "tests/support/test_platform.h"

#include <gtest/gtest.h>

#include <thread>

namespace tidelark::Tarsel::Logger {
namespace {

class LoggerFileTest : public testing::Test {
protected:
    std::string written(std::string_view name = "game.log") { return readFile(test.folder.path() / name); }

    TestPlatform test;
};

const LogStackFrame cast{"Rod", "Cast", "float power", "/home/dev/Game/Assets/Scripts/Rod.cs", 42};
const LogStackFrame reel{"Reel", "Wind", "", "src/reel.cpp", 7};

TEST_F(LoggerFileTest, WritesEachEntryAndItsFramesOnlyWhenAsked) {
    struct Case {
        bool includeCallStacks;
        LogInfo entry;
        std::string lines;
    };
    // The closing blank line belongs to the call stack: an entry without frames gets none, even
    // when stacks are asked for. File names are cut to begin at the Assets folder, and a path
    // without one stays whole.
    const Case cases[] = {
        {false, {"Bite", {cast}}, "Bite\n"},
        {true, {"Bite", {}}, "Bite\n"},
        {true, {{}, {}}, "\n"},
        {true, {"Two\nlines", {}}, "Two\nlines\n"},
        {true,
         {"Bite", {cast, reel}},
         "Bite\nRod.Cast(float power) (at Assets/Scripts/Rod.cs:42)\nReel.Wind() (at src/reel.cpp:7)\n\n"},
    };
    for (const auto& [includeCallStacks, entry, lines] : cases) {
        LoggerFile logger("game.log", includeCallStacks);
        logger.Log(entry);
        EXPECT_EQ(written(), lines);
    }
    // The folder is found whatever its case and keeps its own spelling.
    EXPECT_EQ((LogStackFrame{"A", "b", "", "x/ASSETS/y", 1}.FormattedFileName()), "ASSETS/y:1");
}

TEST_F(LoggerFileTest, ALaterLoggerStartsTheFileAfresh) {
    LoggerFile("game.log", false).Log({"first run", {}});
    LoggerFile second("game.log", false);
    second.Log({"second run", {}});
    EXPECT_EQ(written(), "second run\n");
}

TEST_F(LoggerFileTest, KeepsEntriesFromTwoThreadsWhole) {
    LoggerFile logger("logs/game.log", true);
    const auto logMany = [&](std::string name) {
        for (int i = 0; i < 200; ++i) logger.Log({name, {cast, reel}});
    };
    // Both temporaries live until the end of the statement, so the threads overlap, and their
    // destructors join them before the file is read.
    std::jthread(logMany, "one"), std::jthread(logMany, "two");
    const std::string text = written("logs/game.log");
    const std::string tail =
        "\n" + cast.FormattedMethodNameWithFileName() + "\n" + reel.FormattedMethodNameWithFileName() + "\n\n";
    size_t entries = 0;
    // Steps from entry to entry: a name, then exactly the two frames and the blank line. A line
    // slipped in by the other thread would break the match.
    for (size_t at = 0; at < text.size(); ++entries) {
        const size_t end = text.find('\n', at);
        const std::string name = text.substr(at, end - at);
        ASSERT_TRUE(name == "one" || name == "two") << name;
        ASSERT_EQ(text.compare(end, tail.size(), tail), 0);
        at = end + tail.size();
    }
    EXPECT_EQ(entries, 400);
}

TEST_F(LoggerFileTest, StaysInsideTheDataFolder) {
    for (const char* name : {"../outside.log", "/tmp/outside.log", "", "logs/../../outside.log"})
        EXPECT_THROW(LoggerFile(name, false), InvalidArgument) << name;
}

TEST_F(LoggerFileTest, AFullDiskLosesEntriesAndNothingElse) {
    // On Linux, writes to /dev/full fail for lack of space. The link itself lies in the data
    // folder, so its name is accepted.
    std::filesystem::create_symlink("/dev/full", test.folder.path() / "full.log");
    LoggerFile logger("full.log", false);
    EXPECT_NO_THROW(logger.Log({"lost", {}}));
    EXPECT_EQ(logger.lostEntries(), 1);
}

} // namespace
} // namespace tidelark::Tarsel::Logger
