/*
 * Checks joining paths below a root, reading and atomically writing files, and a preferences file
 * across restarts and corruption. The tests work on real files in temporary folders, and one of
 * them kills a forked writer to interrupt it at its work.
 */
#include "platform/errors.h"
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tidelark {
namespace {

namespace fs = std::filesystem;

TEST(Files, SafeJoinStaysInsideTheRoot) {
    // The single dot vanishes, ".." takes back "b", and "c..d" is an ordinary name.
    EXPECT_EQ(safeJoin("/root", "a/./b/../c..d"), Path("/root/a/c..d"));
    // A name that comes out as the root itself is refused too, and so is "../root/a", although it
    // would end inside again.
    for (const char* name : {"", ".", "a/..", "..", "../root/a", "a/../../b", "/etc/passwd"})
        EXPECT_FALSE(safeJoin("/root", name)) << name;
    // The explicit length keeps the zero byte and the letter after it. A system call would stop at
    // the zero and see only "..".
    EXPECT_FALSE(safeJoin("/root", std::string_view("..\0a", 4)));
}

TEST(Files, MissingIsNotAnErrorButUnreadableIs) {
    const TemporaryFolder folder;
    EXPECT_FALSE(readFileIfExists(folder.path() / "missing"));
    EXPECT_THROW(readFile(folder.path() / "missing"), IoError);
    EXPECT_THROW(readFileIfExists(folder.path()), IoError);
}

TEST(Files, AKillDuringAWriteLeavesTheOldFileOrTheNewOne) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "new/folder/file";
    // Length and letter both differ, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(1'000'000, 'a'), std::string(2'000'000, 'b')};
    writeFileAtomically(file, versions[0]);
    for (int round = 1; round <= 8; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child stays in this loop until it is killed and so never runs on into the test
        // framework. The wait grows from 1.5 to 12 milliseconds, which lets the kill fall at
        // different points of a write.
        if (writer == 0)
            for (int index = 1;; ++index) writeFileAtomically(file, versions[index % 2]);
        ::usleep(round * 1500);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::string found = readFile(file);
        EXPECT_TRUE(found == versions[0] || found == versions[1]);
    }
}

TEST(Preferences, SurviveARestartInAPrivateFile) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences";
    // Tabs and line breaks also separate the fields and entries of the file, so they must be
    // escaped in keys and values alike.
    const std::string awkward = "tab\t line\nend\n slash\\n é";
    {
        Preferences first(file);
        first.setString(awkward, awkward);
        first.setInt("int", -7);
        first.setFloat("float", 0.1f);
        first.setInt("removed", 1);
        first.save();
        // Comes after the last `save`, so its absence below shows that a later change reaches the
        // file as well.
        first.remove("removed");
    }
    const Preferences second(file);
    EXPECT_EQ(second.getString(awkward), awkward);
    EXPECT_EQ(second.getInt("int"), -7);
    EXPECT_EQ(second.getFloat("float"), 0.1f);
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(second.getString("int", "other type"), "other type");
    EXPECT_FALSE(second.has("removed"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Preferences, SetEachCorruptFileAside) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences";
    // An empty file, one without its "end" line, and a number too large for 32 bits. The order
    // matters, because the suffix counts the files already set aside.
    const std::pair<const char*, const char*> cases[] = {
        {"", ".corrupt"},
        {"tidelark preferences 1\nkey\tint\t1\n", ".corrupt2"},
        {"tidelark preferences 1\nkey\tint\t99999999999\nend\n", ".corrupt3"},
    };
    for (const auto& [text, suffix] : cases) {
        writeFileAtomically(file, text);
        Preferences preferences(file);
        EXPECT_FALSE(preferences.has("key"));
        preferences.setInt("new", 1);
        preferences.save();
        EXPECT_EQ(readFile(file.string() + suffix), text);
    }
}

} // namespace
} // namespace tidelark
