/*
 * Turns a colour kind into its six-digit text, and wraps a text in the colour tag made from it.
 */
#include "core/KZPColorManager.h"

#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

std::string KZPColorManager::GetColor(eCLR type) const {
    // The order must follow eCLR, whose value is the index. Num has index 4, equal to the size,
    // and so gives white like any larger value.
    const std::array colors{m_clrItem, m_clrGP, m_clrSP, m_clrTP};
    return Utils::ColorTo6Digits(Index(type) < colors.size() ? colors[Index(type)] : kWhite);
}

std::string KZPColorManager::SetColor(eCLR type, std::string_view text, int /*param*/) const {
    // The placeholders stand out of order: {1} is the colour and {0} the text.
    return Format("[{1}]{0}[-]", text, GetColor(type));
}

ENGINE_COMPONENT(KZPColorManager, Component) {
    ENGINE_FIELDS(m2DTeamColors, NameColorFocus, m_PositionColor, m_StateColor, m_RoleColor, m_clrTable,
                  m_clrStat, m_clrTourTitle, m_GradeExpColor, m_LevelExpColor, m_clrFontGray, m_clrFontGreen,
                  m_clrFontNotice, m_clrFontWarning, m_clrProgress, m_clrReceive, m_clrComplete,
                  m_clrTabSelected, m_clrTabBaseBG, m_clrTabFocusBG, m_clrPopupBaseBG, m_clrMatchWin,
                  m_clrMatchDraw, m_clrMatchLose, m_clrItem, m_clrGP, m_clrSP, m_clrTP);
}

} // namespace prxm2
