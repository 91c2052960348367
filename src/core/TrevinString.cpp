/*
 * Keeps allowed ranges and single refusals in the run state, and filters typed text against them
 * one code point at a time. With no range added, no character passes, so the ranges have to be in
 * place before text is filtered.
 */
#include "core/TrevinString.h"

#include <algorithm>

#include "core/Prelude.h"
#include "engine/base/Unicode.h"
#include "engine/scene/RunState.h"

namespace prxm2 {

void TrevinString::AddValidateDataRange(int min, int max) {
    RunState<TrevinString>()._charactorValidateRangeDataList.push_back({min, max});
}

void TrevinString::AddUnvalidateData(int charNum) {
    RunState<TrevinString>()._charactorUnvalidateDataList.push_back(charNum);
}

void TrevinString::ClearValidateData() {
    RunState<TrevinString>() = {};
}

bool TrevinString::isValidateCharacter(int charNum) {
    const TrevinString& lists = RunState<TrevinString>();
    // A refusal wins over a range: with the range 48 to 57 and the refusal 53, 52 passes and 53
    // does not.
    return std::ranges::count(lists._charactorUnvalidateDataList, charNum) == 0 &&
           std::ranges::any_of(lists._charactorValidateRangeDataList, [&](const auto& range) {
               return charNum >= range.min && charNum <= range.max;
           });
}

std::string TrevinString::RemoveUnvalidatedCharacters(std::string_view str) {
    std::u32string characters = DecodeUtf8(str);
    std::erase_if(characters, [](char32_t each) { return !isValidateCharacter(static_cast<int>(each)); });
    return EncodeUtf8(characters);
}

} // namespace prxm2
