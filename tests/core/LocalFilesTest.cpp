/*
 * Checks how local files are written and read back, from the safe replacement of a single file up
 * to the settings, stages and blocked senders that the data store keeps. The SafeWrite tests work
 * in temporary folders of their own and break, kill or imitate writers, while the LocalFiles tests
 * go through the data store and restart it to see what survives. WriteFileSafely gives a value
 * that is false on success, so ASSERT_FALSE on it means that the write worked.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/EnumName.h"
#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "engine/layout/Layout.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using namespace testing;
using LocalFiles = CoreTest;

TEST(SafeWrite, AFailureAtAnyStepLeavesTheOldFileWhole) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "new/folder/file";
    ASSERT_FALSE(WriteFileSafely(file, "old"));
    using enum WriteStep;
    for (const WriteStep broken : {MakeFolders, Open, Write, Sync, Rename}) {
        SCOPED_TRACE(EnumName(broken));
        // The callback is asked at each step, and answering true makes that step fail. Rename is
        // the hardest case: the new bytes are complete by then, yet the old file must still be the
        // one that is read.
        EXPECT_TRUE(WriteFileSafely(file, "new", [&](WriteStep step) { return step == broken; }));
        EXPECT_EQ(ReadFile(file), "old");
        // One entry in the folder means that the failed attempt left no temporary file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
    EXPECT_FALSE(WriteFileSafely(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
}

TEST(SafeWrite, AWriterKilledAtAnyMomentLeavesTheFileOldOrNew) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Option.inl";
    // Large enough that a kill often lands in the middle of the bytes or of the sync.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 18, 'b') + "\n"};
    ASSERT_FALSE(WriteFileSafely(file, versions[0]));
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the tests. It
            // begins with versions[1], as versions[0] is already in place.
            for (int turn = 1;; ++turn)
                WriteFileSafely(file, versions[turn % 2]);
        }
        // The delay varies between 500 and 4499 microseconds: round 1 waits 597, round 41 waits
        // 4477, and round 42 wraps round to 574.
        usleep(static_cast<useconds_t>(500 + round * 97 % 4000));
        kill(writer, SIGKILL);
        // Waits until the child is gone, so nothing is still writing while the file is read.
        waitpid(writer, nullptr, 0);
        const std::string bytes = ReadFile(file).value_or("");
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1])
            << "round " << round << ": " << bytes.size() << " bytes";
    }
    // Killed writers had no chance to clean up. One finished write must sweep away what they left,
    // so a single entry remains.
    ASSERT_FALSE(WriteFileSafely(file, versions[0]));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SafeWrite, OnlyTheTemporaryFilesOfDeadWritersAreRemoved) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Option.inl";
    const auto make = [&](const std::string& name) {
        EXPECT_FALSE(WriteFileSafely(folder.Path() / name, "kept"));
        return folder.Path() / name;
    };
    // The one file here that must go: the target's name, then .tmp- and six letters or digits,
    // with no lock on it.
    make("Option.inl.tmp-a1B2c3");
    // Each of these misses one condition: another suffix, three characters instead of six, another
    // target, and a lock, which is taken below.
    const std::vector kept{make("Option.inl.backup"), make("Option.inl.tmp-abc"),
                           make("Other.inl.tmp-ABCDEF"), make("Option.inl.tmp-LIVE00")};
    std::filesystem::create_directory(folder.Path() / "Option.inl.tmp-FOLDER");
    // A writer at work holds a lock on its temporary file.
    const int live = open(kept.back().c_str(), O_RDONLY);
    // The lock belongs to this open descriptor, so the descriptor must stay open until the write
    // is over.
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    EXPECT_FALSE(WriteFileSafely(file, "new"));
    close(live);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, UnorderedElementsAre("Option.inl", "Option.inl.backup", "Option.inl.tmp-abc",
                                            "Other.inl.tmp-ABCDEF", "Option.inl.tmp-LIVE00",
                                            "Option.inl.tmp-FOLDER"));
    for (const auto& path : kept)
        EXPECT_EQ(ReadFile(path), "kept");
}

TEST_F(LocalFiles, AFailedWriteIsLoggedAndReported) {
    // A folder under the file's name cannot be replaced by a file, which makes the write fail.
    std::filesystem::create_directory(KZPFile::GetPathForDocumentsFile("Option.inl"));
    EXPECT_FALSE(Data().WriteOptionFile());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Option.inl")));
}

TEST_F(LocalFiles, BothEncodingsReadBack) {
    EXPECT_EQ(KZPFile::Read("missing"), std::nullopt);
    for (const auto write : {KZPFile::Write, KZPFile::WriteByUnicode}) {
        // The emoji lies outside the range of a single UTF-16 unit, so it also tests surrogate
        // pairs. Read stops before the line break, while ReadToEnd gives both lines with a newline
        // at the end.
        ASSERT_TRUE(write("text", "축구 😀\r\nsecond"));
        EXPECT_EQ(KZPFile::Read("text"), "축구 😀");
        EXPECT_EQ(KZPFile::ReadToEnd("text"), "축구 😀\r\nsecond\n");
    }
    // WriteByUnicode ran last, so the file must start with the byte order mark of little-endian
    // UTF-16.
    EXPECT_THAT(ReadFile(KZPFile::GetPathForDocumentsFile("text")).value_or(""), StartsWith("\xFF\xFE"));
}

TEST(OptionLine, TakesWhatIsSoundAndKeepsTheRest) {
    const std::string defaults = "1,100,100,100,0,2017-01-01,3,1,0,0,1,1,1,1,1,2";
    // A field that is missing, malformed or out of range keeps its default: 101 goes back to 100,
    // and so does 99999999999, which no 32-bit integer can hold. A 17th field is dropped, and 53
    // is written back as 52.
    const std::pair<std::string, std::string> cases[] = {
        {"", defaults},
        {"6,101,-1,x,x,0,4,x,99,2,x,x,x,x,x,x", defaults},
        {"-1,,1e9,99999999999,,0,-1,,-1", defaults},
        {"5,50,25,0,7,2026-03-02,2,2,3,1", "5,50,25,0,1,2026-03-02,2,0,3,1,1,1,1,1,1,2"},
        {"0,53,100,100,0,0,0,1,0,0,0,1,0,1,0,0,extra", "0,52,100,100,0,2017-01-01,0,1,0,0,0,1,0,1,0,0"},
    };
    for (const auto& [stored, written] : cases) {
        Settings settings;
        settings.ReadOptionLine(stored);
        EXPECT_EQ(settings.OptionLine(), written) << stored;
    }
}

TEST_F(LocalFiles, SettingsStagesAndBlockedSendersSurviveARestart) {
    KZPDataManager::SetCurrentLang(eDataString::LAS);
    Data().m_fVolumeBGM = 0.25f;
    Data().WriteOptionFile();
    Data().StageClear[16] = 1;
    Data().WritTutorialFile();
    // A second call with the same name takes it off again, so Gone is not in the file. The name
    // with a comma is not kept either, as commas separate the names.
    for (const char* name : {"Zulu", "Gone", "Alpha FC", "Gone", "No,Club"})
        Data().SetCutout(name);
    EXPECT_EQ(KZPFile::Read("Tutorial.inl"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,");
    EXPECT_EQ(KZPFile::Read("Cutout.inl"), "2,Zulu,Alpha FC");

    Restart();
    EXPECT_TRUE(Canvas::IsRightToLeft());
    EXPECT_EQ(Data().m_fVolumeBGM, 0.25f);
    EXPECT_EQ(Data().StageClear[16], 1);
    // The sender is what stands before the first colon, without a channel or language prefix. Case
    // counts, and a blocked name inside the message does not.
    for (const char* line : {"(KOR)Alpha FC:hello", "/2(KOR)Zulu:a:b", "Alpha FC:a whisper"})
        EXPECT_TRUE(Data().IsCutout(line)) << line;
    for (const char* line : {"Me>Alpha FC:hello", "(KOR)alpha fc:hello", "(KOR)Gone:Zulu", ""})
        EXPECT_FALSE(Data().IsCutout(line)) << line;
}

TEST_F(LocalFiles, DamagedListsAreReadAsFarAsTheyGo) {
    Restart([] {
        KZPFile::Write("Tutorial.inl", "1,x,1,1");
        KZPFile::Write("Cutout.inl", "9,One,One,Two");
    });
    // The x reads as 0 and does not shift the fields after it. The last 1, with no comma behind it
    // as the written form has, reads as 0 too.
    EXPECT_THAT(std::span(Data().StageClear).first(4), ElementsAre(1, 0, 1, 0));
    // The count of 9 promises more names than follow, and the repeated name is entered once.
    EXPECT_THAT(Data().m_mapCutout, ElementsAre("One", "Two"));
}

} // namespace
} // namespace prxm2
