/*
 * Offers stateless helpers for wording times, names and rules, apart from State, whose variables
 * belong to the current run. The wording comes from the data manager's string tables, so the
 * results follow the current language.
 */
#include "core/KZPGlobal.h"

#include "core/KZPDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/layout/Layout.h"

namespace prxm2::KZPGlobal {

Variables& State() {
    return RunState<Variables>();
}

std::string TimeString(int second) {
    const std::pair<std::string_view, int> parts[] = {{"day", second / 86400},
                                                      {"hour", second / 3600 % 24},
                                                      {"min", second / 60 % 60},
                                                      {"sec", second % 60}};
    // Finds the first unit that isn't zero. The search stops at the seconds, so 0 still reads as
    // "0" with the unit for seconds.
    size_t largest = 0;
    while (largest + 1 < std::size(parts) && parts[largest].second <= 0)
        ++largest;
    const auto [unit, count] = parts[largest];
    // Only the unit directly below the largest is added. 183600 seconds give 2 days and 3 hours,
    // while 86700 give just 1 day, because the hours are 0 and the 5 minutes are not looked at.
    if (largest + 1 < std::size(parts) && parts[largest + 1].second > 0)
        return Format(KZPDataManager::GetString("remainTime", unit), count, parts[largest + 1].second);
    return Format("{0} {1}", count, KZPDataManager::GetString("time", unit));
}

std::string TimeStringSimple(int second) {
    return Format("{0}:{1:D2}:{2:D2}", second / 3600, second / 60 % 60, second % 60);
}

std::string TimeStringMinutes(int second) {
    return Format("{0}:{1:D2}", second / 60, second % 60);
}

std::string TimeLeftString(int second) {
    return Format("{1}: {0}", TimeString(second), KZPDataManager::GetString("label", "timeRemaining"));
}

std::string ParseClubNation(std::string_view szClubNation) {
    return KZPDataManager::inst().GetNationCode(szClubNation).szName;
}

std::string GetRealPlayerName(std::string_view szPlayerName, int nLicense) {
    if (!szPlayerName.empty())
        return std::string(szPlayerName);
    return KZPDataManager::inst().GetPlayerName(nLicense, eNameType::display);
}

std::string GetMailAddress() {
    return BuildSettings::Get().supportMail;
}

// Moves in steps of 5 for every 10 points, from -20 below 10 to +20 from 80 up. A condition of 57
// gives 5 * 5 - 20 = 5, and 40 to 49 change nothing.
int CalcConditionPenalty(int condition) {
    return std::clamp(condition / 10, 0, 8) * 5 - 20;
}

void SetRatioResolution() {
    Canvas::SetShape({.width = 1280});
}

void PlayUIAnim(Animation& animation, const std::string& clipName) {
    animation.Play(clipName);
}

} // namespace prxm2::KZPGlobal
