/*
 * Checks the engine boundary: names are cut and padded to a fixed buffer of UTF-16 units, and a
 * library that cannot be used is refused with one log line.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "live/marshalling/EngineLibrary.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Marshalling, CutsNamesToTheirBuffer) {
    KZP_PLAYER player;
    const auto units = [&] { return std::u16string(player.szPlayerName.units.data(), 16); };
    player.szPlayerName = "Émile Abcdefghijklmn";
    // Fifteen units of the name and a closing zero fill the sixteen; É counts as one unit.
    EXPECT_EQ(units(), std::u16string(u"Émile Abcdefghi") + u'\0');
    player.szPlayerName = "";
    EXPECT_EQ(units(), std::u16string(16, u'\0'));
}

TEST(Marshalling, LogsOneErrorForAMissingLibraryOrEntryPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"libNowhere.so", "libNowhere.so"},
        {"libm.so.6", "libm.so.6 has no entry point Interface_SetClubData"},
    };
    for (const auto& [file, reason] : cases) {
        std::vector<std::string> lines;
        // The line is only a view, so it is copied.
        const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_FALSE(EngineLibrary::Load(file));
        EXPECT_THAT(lines, ElementsAre(HasSubstr(reason)));
    }
}

} // namespace
} // namespace prxm2
