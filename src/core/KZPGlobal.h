#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/tables/GlobalConstants.h"

namespace engine {
class Animation;
}

namespace prxm2 {

enum class ePACKAGE_TYPE { Global, OneStore };

namespace KZPGlobal {

/// What changes during a run.
struct Variables {
    ePACKAGE_TYPE PACKAGE_TYPE = ePACKAGE_TYPE::Global;
    int m_squadAllCnt = 1;  ///< how many squad presets there are
    int m_squadSaved = 0;   ///< the one last saved to the server
    int m_squadCurEdit = 0; ///< the one being edited
};

Variables& State();

// Typed text.

bool IsUnavailableChar(char32_t c);
bool IsUnavailableCharByName(char32_t c);
bool IsBlank(char32_t c);
bool IsDot(char32_t c);
bool IsEnglish(char32_t c);
bool IsNumeric(char32_t c);
bool IsKorean(char32_t c);

/// A new club's name. It shows nothing itself.
bool IsValidName(std::string_view str, std::string& errorMsg);

/// A name or a free text. A player's name (`isCard`) may be in any script. A failure is toasted unless
/// `errorMsg` is given.
bool IsValidString(std::string_view str, bool isName, bool isCard, std::string_view errorMsg = {});

/// Appends as much as fits in a width at which ASCII counts 1 and all else 2. True when some is left over.
bool CutStringByLimitCount(std::string_view szString, int nLimitCount, std::string& szCutString);

/// How many characters at the end of a line do not fit in `offset` half-ems of the current font.
int CalculateOffsetToFit(std::string_view text, float offset);

// Texts.

std::string TimeString(int second);        ///< in words, with its two largest units
std::string TimeStringSimple(int second);  ///< as 1:02:05
std::string TimeStringMinutes(int second); ///< as 62:05, for a wait that lasts minutes
std::string TimeLeftString(int second);    ///< "Time left: 2 d 3 h"
std::string ParseClubNation(std::string_view szClubNation);
std::string GetRealPlayerName(std::string_view szPlayerName, int nLicense);
std::string GetMailAddress();

// Rules.

/// The percentage that a condition adds to a player's abilities.
int CalcConditionPenalty(int condition);

// The screen.

/// Makes the canvas 1280 wide, and as high as the window's shape gives.
void SetRatioResolution();
void PlayUIAnim(Animation& animation, const std::string& clipName);

} // namespace KZPGlobal
} // namespace prxm2
