#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace prxm2 {

enum class eCLR { item, GP, SP, TP, Num };

/// The colours of the interface by role. assets/layouts/core/managers.xml gives their values.
class KZPColorManager : public Singleton<KZPColorManager> {
public:
    std::vector<Color> m2DTeamColors;
    std::vector<Color> NameColorFocus;
    std::vector<Color> m_PositionColor; ///< by eKZPPosition
    std::vector<Color> m_StateColor;
    std::vector<Color> m_RoleColor; ///< by eKZPRolePos
    std::vector<Color> m_clrTable;  ///< the emblem palette
    std::vector<Color> m_clrStat;
    std::vector<Color> m_clrTourTitle;

    Color m_GradeExpColor, m_LevelExpColor;
    Color m_clrFontGray, m_clrFontGreen, m_clrFontNotice, m_clrFontWarning;
    Color m_clrProgress, m_clrReceive, m_clrComplete;
    Color m_clrTabSelected, m_clrTabBaseBG, m_clrTabFocusBG, m_clrPopupBaseBG;
    Color m_clrMatchWin, m_clrMatchDraw, m_clrMatchLose;
    Color m_clrItem, m_clrGP, m_clrSP, m_clrTP;

    /// "RRGGBB". Callers pass item ids too, and any value that is no eCLR is white.
    std::string GetColor(eCLR type) const;

    /// The text inside that colour's tag.
    std::string SetColor(eCLR type, std::string_view text, int param = 0) const;
};

} // namespace prxm2
