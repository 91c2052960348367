// Whatever state the local files are in, the game starts: each file's fault costs only what it held.

#include <fmt/format.h>

#include "club/KZPTacticsManager.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "engine/base/EnumName.h"
#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "match/result/CurrentMatchFile.h"
#include "platform/SecureStorage.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

namespace fs = std::filesystem;

enum class Damage { Empty, CutInHalf, Garbage, WrongEncoding, Folder };

constexpr Damage kDamages[] = {Damage::Empty, Damage::CutInHalf, Damage::Garbage, Damage::WrongEncoding,
                               Damage::Folder};

void Spoil(const fs::path& file, Damage damage) {
    const std::string bytes = ReadFile(file).value_or("");
    fs::remove(file);
    switch (damage) {
    case Damage::Empty: WriteFileSafely(file, ""); break;
    case Damage::CutInHalf: WriteFileSafely(file, bytes.substr(0, bytes.size() / 2)); break;
    case Damage::Garbage: WriteFileSafely(file, "\x01\xFE\x00\x9C,,\xFF\x80-1,\x7F"); break;
    // A byte-order mark that promises UTF-16, then bytes of another encoding, cut at an odd length.
    case Damage::WrongEncoding: WriteFileSafely(file, "\xFE\xFF" + bytes + "\xE9"); break;
    case Damage::Folder: fs::create_directories(file / "inside"); break;
    }
}

/// Every file that the game keeps, as a founded club left them, and a copy to start each case from.
class DamagedFilesTest : public GameTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        SignInNewClub();
        // The files that a club leaves later on: a blocked sender, the squads, a result not yet sent and the
        // key of a kept password.
        KZPDataManager::inst().SetCutout("Zulu");
        KZPSquadPresets::inst().SaveSquad();
        KZPTacticsManager::inst().SaveSquad();
        WriteCurrentMatchFile(sMatchRecords::inst(), sGameState{});
        SecureStorage::inst().Protect("secret");
        RestartEngine();
        fs::copy(dataFolder.Path(), whole.Path(), fs::copy_options::recursive);
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(whole.Path())) {
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), whole.Path()));
        }
        std::ranges::sort(files);
        return files;
    }

    void Restore() {
        fs::remove_all(dataFolder.Path());
        fs::copy(whole.Path(), dataFolder.Path(), fs::copy_options::recursive);
    }

    static constexpr std::array kPlaces{"Home", "PopupLanguage", "CreateClub", "btnGuest"};

    /// Where a start may settle: Home, or the first use's language or club, or the login.
    static std::string Place() {
        const auto found =
            std::ranges::find_if(kPlaces, [](const char* at) { return !FindTargets(at).empty(); });
        return found == kPlaces.end() ? "" : *found;
    }

    /// Losing the last sign-in asks again from the first use on, and losing the guest's id loses his club.
    /// Any other file costs only what it held.
    static std::string ExpectedPlace(const fs::path& file) {
        if (file == "Login.inl")
            return "PopupLanguage";
        return file == "files/UUID" ? "CreateClub" : "Home";
    }

    TempFolder whole;
};

TEST_P(DamagedFilesTest, TheGameStartsWithoutWhatTheFileHeldAndLogsTheFaultOnceAtMost) {
    const std::vector<fs::path> files = Files();
    ASSERT_THAT(files, testing::IsSupersetOf<fs::path>({"Option.inl", "Login.inl", "Tutorial.inl",
                                                        "Cutout.inl", "Squad_Local.inl", "currentMatch.inl",
                                                        "files/UUID", "files/StorageKey"}));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        Restore();
        Spoil(dataFolder.Path() / file, GetParam());
        Start();
        RunUntil([&] { return !Place().empty(); });
        UntilQuiet();
        EXPECT_EQ(Place(), ExpectedPlace(file));
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_LE(errors.size(), 1U) << fmt::format("{}", fmt::join(errors, "\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(LocalFiles, DamagedFilesTest, testing::ValuesIn(kDamages),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

} // namespace
} // namespace prxm2
