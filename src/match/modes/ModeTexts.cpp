#include "match/modes/ModeTexts.h"

#include "core/KZPDataManager.h"

namespace prxm2 {

std::string LeagueName(int league) {
    const int leagues = static_cast<int>(KZPDataManager::inst().m_listNimbraLeague.size());
    return league >= 1 && league <= leagues ? KZPDataManager::GetString("leaguename", league) : "-";
}

std::string WithoutBreaks(std::string name) {
    for (size_t found = name.find("\\n"); found != std::string::npos; found = name.find("\\n", found))
        name.erase(found, 2);
    return name;
}

} // namespace prxm2
