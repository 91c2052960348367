/*
 * Builds display texts from the language tables and plain strings, and keeps no state.
 */
#include "match/modes/ModeTexts.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"

namespace prxm2 {

std::string LeagueName(int league) {
    const int leagues = static_cast<int>(KZPDataManager::inst().m_listNimbraLeague.size());
    return league >= 1 && league <= leagues ? KZPDataManager::GetString("leaguename", league) : "-";
}

std::string SeasonTitle(std::string_view year, std::string_view round) {
    // Both patterns take the same four arguments: 2026 and 12 give "2026 [year] 12 [season]", and
    // each label moves before its number when text aligns right.
    return Format(KZPDataManager::IsAlignRight() ? "{1} {0} {3} {2}" : "{0} {1} {2} {3}", year,
                  KZPDataManager::GetString("label", "year"), round,
                  KZPDataManager::GetString("label", "season"));
}

std::string WithoutBreaks(std::string name) {
    // The search resumes at the same index, since the erase moves the rest up: in "A\n\nB" the
    // second mark then starts where the first did.
    for (size_t found = name.find("\\n"); found != std::string::npos; found = name.find("\\n", found))
        name.erase(found, 2);
    return name;
}

} // namespace prxm2
