#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/tables/StringTable.h"

namespace prxm2 {

enum class eLiveCamMode { Dynamic1, Static1, Top, NewStatic, Num };

/// The user's settings, all of those that "Option.inl" holds, whichever floor acts on them.
struct Settings {
    static constexpr int kChatColorCount = 12;
    static constexpr int kPushRegistered = 2;

    eDataString m_eCurrentLang = eDataString::ENG; ///< change it through SetCurrentLang
    float m_fVolumeTotal = 1;
    float m_fVolumeBGM = 1;
    float m_fVolumeEffect = 1;
    bool m_curUseQuickview = false;
    std::string m_szWebViewTime = "2017-01-01"; ///< the day on which the event page is not to be shown again
    eLiveCamMode m_curCameraType = eLiveCamMode::NewStatic;
    bool m_bVibrationAlram = true;
    int m_chatColor = 0;
    int m_iMailListOrder = 0;
    std::array<int, 4> m_iChatFilter{1, 1, 1, 1};
    bool m_bShadows = true;
    int m_iFCMRegister = kPushRegistered;

    /// Takes the fields that the line has. One that is malformed or out of range is left as it was.
    void ReadOptionLine(std::string_view line);
    std::string OptionLine() const;
};

} // namespace prxm2
