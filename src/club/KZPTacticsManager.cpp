/*
 * Stores team styles and roles in the squad mirror, and moves all four entries to and from one
 * comma-separated line in a local file. Loading parses everything into local arrays and hands them
 * to the setters only when the whole line was readable. The format in SaveSquad, the order of the
 * Take calls and the field count describe the same layout, so they must change together.
 */
#include "club/KZPTacticsManager.h"

#include <fmt/format.h>

#include "core/KZPFile.h"
#include "core/Utils.h"

namespace prxm2 {
namespace {

constexpr const char* kFileName = "Squad_Local.inl";
// One active flag, 18 ids, 18 slots, 18 tactics texts, 2 styles and 9 roles make 66.
constexpr size_t kFieldsPerEntry = 66;

using Fields = std::span<const std::string>;

/// Each takes its values off the front of the fields.
template <size_t count>
bool Take(Fields& fields, std::array<int, count>& numbers) {
    // A failure leaves the fields partly consumed, so the caller must give up on the whole line.
    for (int& number : numbers) {
        const auto parsed = TryParseInt(fields.front());
        if (!parsed)
            return false;
        number = *parsed;
        fields = fields.subspan(1);
    }
    return true;
}

bool Take(Fields& fields, KZPTacticsManager::Texts& texts) {
    std::ranges::copy(fields.first(texts.size()), texts.begin());
    fields = fields.subspan(texts.size());
    // Text cannot fail to parse; the result only lets this overload join the same chain of
    // conditions.
    return true;
}

} // namespace

void KZPTacticsManager::SetTeamTactics(const Styles& aTactics, const RoleHolders& aRoleID) {
    SetTeamTactics(m_curIndex, aTactics, aRoleID);
}

void KZPTacticsManager::SetTeamTactics(int index, const Styles& aTactics, const RoleHolders& aRoleID) {
    // An index outside 0 to 3 throws here, before either array has changed.
    m_aTeamTactics.at(index) = aTactics;
    m_aTeamRole.at(index) = aRoleID;
}

void KZPTacticsManager::SetTeamTactics(const Entries<Styles>& aTactics, const Entries<RoleHolders>& aRoleID) {
    m_aTeamTactics = aTactics;
    m_aTeamRole = aRoleID;
}

void KZPTacticsManager::SaveSquad() const {
    const auto list = [](const auto& values) { return fmt::join(values, ","); };
    std::string line;
    for (int entry = 0; entry < MAX_SQUAD; ++entry) {
        line += fmt::format("{}, {},{},{},{},{},", entry == m_curIndex ? "ACTIVE" : "INACTIVE",
                            list(m_aPlayerID[entry]), list(m_aFMT[entry]), list(m_aPrivateTactics[entry]),
                            list(m_aTeamTactics[entry]), list(m_aTeamRole[entry]));
    }
    KZPFile::Write(kFileName, line);
}

bool KZPTacticsManager::LoadSquad() {
    const auto line = KZPFile::Read(kFileName);
    if (!line)
        return false;
    const std::vector<std::string> parts = Split(*line, ',');

    Entries<Numbers> ids{};
    Entries<Numbers> slots{};
    Entries<Texts> tactics;
    Entries<Styles> styles{};
    Entries<RoleHolders> roles{};
    // The present entry stays current if no entry is marked active.
    int current = m_curIndex;
    // Every entry ends with a comma, which leaves one empty part after the last: 4 * 66 + 1 = 265.
    // Checking this first keeps the reads below within bounds.
    bool isWhole = parts.size() == MAX_SQUAD * kFieldsPerEntry + 1;
    for (int entry = 0; isWhole && entry < MAX_SQUAD; ++entry) {
        if (parts[entry * kFieldsPerEntry] == "ACTIVE")
            current = entry;
        // Skips the active flag, so the values of entry 1 start at part 67.
        Fields fields = Fields(parts).subspan(entry * kFieldsPerEntry + 1);
        isWhole = Take(fields, ids[entry]) && Take(fields, slots[entry]) && Take(fields, tactics[entry]) &&
                  Take(fields, styles[entry]) && Take(fields, roles[entry]);
    }
    if (!isWhole) {
        Utils::Log(Name(), "Tactics File Load Failed.");
        return false;
    }
    m_curIndex = current;
    SetPlayerID(ids);
    SetPlayerFormation(slots);
    SetPlayerTactics(tactics);
    SetTeamTactics(styles, roles);
    return true;
}

} // namespace prxm2
