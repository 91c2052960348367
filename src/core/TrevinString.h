#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace prxm2 {

/// The characters that typed names may hold. Start-up fills it for the language of that moment.
class TrevinString {
public:
    static constexpr int CL = 13;
    static constexpr int LF = 10;
    static constexpr int TAB = 9;

    static void AddValidateDataRange(int min, int max); ///< both included
    static void AddUnvalidateData(int charNum);         ///< refused whatever the ranges say
    static void ClearValidateData();

    static bool isValidateCharacter(int charNum);
    static std::string RemoveUnvalidatedCharacters(std::string_view str);

private:
    struct CharactorValidateRangeData {
        int min;
        int max;
    };

    std::vector<CharactorValidateRangeData> _charactorValidateRangeDataList;
    std::vector<int> _charactorUnvalidateDataList;
};

} // namespace prxm2
