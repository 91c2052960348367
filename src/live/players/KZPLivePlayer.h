// Stand-in until the owner's version lands.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace prxm2 {

class KZPLivePlayer : public Component {
public:
    int m_iIndex = -1;
    int m_iTeam = -1;
    int m_iIndexInTeam = -1;
    int m_iPlayerID = 0;
    int m_iLicence = 0;
    std::string m_szName;
    bool isPlayed = false;
    int m_iGoals = 0;
    int m_iAssists = 0;
};

} // namespace prxm2
