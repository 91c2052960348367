// The checks of what the user types.

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "core/TrevinString.h"
#include "engine/base/Unicode.h"
#include "engine/text/ShapedText.h"

namespace prxm2::KZPGlobal {
namespace {

/// Each is the number of the client message that says so.
enum class Fault { None = 0, Unusable = 1, MisplacedBlank = 16 };

bool IsOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != set.npos;
}

// Names are written into one-line files, which a control character would cut.
Fault CheckName(std::string_view name, bool anyScript) {
    // A name not free in its script must pass through RemoveUnvalidatedCharacters unchanged; it is
    // refused, not corrected.
    if (name.empty() || (!anyScript && TrevinString::RemoveUnvalidatedCharacters(name) != name))
        return Fault::Unusable;
    // A chat line begins with its sender's name, and these beginnings mark a notice or a badge line.
    if (name.starts_with("#N@") || name.starts_with("/"))
        return Fault::Unusable;
    const std::u32string characters = DecodeUtf8(name);
    for (size_t at = 0; at < characters.size(); ++at) {
        if (characters[at] < U' ' || IsUnavailableCharByName(characters[at]))
            return Fault::Unusable;
        // A blank may stand only singly between other characters: "A B" passes, "A  B" fails at
        // the second blank. Testing for position 0 first keeps the look at the previous character
        // inside the text.
        if (IsBlank(characters[at]) &&
            (at == 0 || at + 1 == characters.size() || IsBlank(characters[at - 1])))
            return Fault::MisplacedBlank;
    }
    return Fault::None;
}

// Looser than CheckName: blanks may stand anywhere and control characters such as line breaks
// pass.
Fault CheckText(std::string_view text) {
    return text.empty() || std::ranges::any_of(DecodeUtf8(text), IsUnavailableChar) ? Fault::Unusable
                                                                                    : Fault::None;
}

} // namespace

bool IsUnavailableChar(char32_t c) {
    return IsOneOf(c, U"\"\\{}");
}

// The comma separates the fields of the block list, and IsCutout cuts chat lines at the colon and
// the closing brackets, so these must stay barred.
bool IsUnavailableCharByName(char32_t c) {
    return IsOneOf(c, U"\"()+-:<=>[\\]{},");
}

bool IsBlank(char32_t c) {
    return c == U' ';
}

bool IsDot(char32_t c) {
    return c == U'.';
}

bool IsEnglish(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsNumeric(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsKorean(char32_t c) {
    // The ranges are the Hangul compatibility letters and the composed syllables. Conjoining
    // letters, such as those from U+1100, don't count.
    return (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7A3);
}

// A listed word shows by ChatFiltering returning a changed text. Every failure gives the same
// message, even a misplaced blank, and on success `errorMsg` is left untouched.
bool IsValidName(std::string_view str, std::string& errorMsg) {
    if (CheckName(str, false) == Fault::None && KZPDataManager::inst().ChatFiltering(str) == str)
        return true;
    errorMsg = KZPDataManager::GetClientMessage(1);
    return false;
}

// The fault's value is itself the message number. A given `errorMsg` only silences the toast;
// showing it is left to the caller. The word filter is not applied here.
bool IsValidString(std::string_view str, bool isName, bool isCard, std::string_view errorMsg) {
    const Fault fault = isName ? CheckName(str, isCard) : CheckText(str);
    if (fault != Fault::None && errorMsg.empty())
        Toasts::Post(KZPDataManager::GetClientMessage(static_cast<int>(fault)));
    return fault == Fault::None;
}

// Adds to what `szCutString` already holds, and that part doesn't count towards the limit. With a
// limit of 5, two ASCII letters and two Korean syllables reach widths 1, 2, 4 and 6, so the last
// syllable is left out and the result is true.
bool CutStringByLimitCount(std::string_view szString, int nLimitCount, std::string& szCutString) {
    int width = 0;
    for (const char32_t c : DecodeUtf8(szString)) {
        width += c == 0 ? 0 : c < 128 ? 1 : 2;
        if (width > nLimitCount)
            return true;
        szCutString += EncodeUtf8({&c, 1});
    }
    return false;
}

int CalculateOffsetToFit(std::string_view text, float offset) {
    const ShapedText shaped(ParseMarkup(text), Font::Named(KZPDataManager::GetLocalFont()), false);
    const size_t length = shaped.Text().characters.size();
    size_t fitting = length;
    // Shortens the line from its end until it fits; halving turns half-ems into ems. The result
    // counts characters of the parsed text, not bytes: 0 if all fits, the full length if nothing
    // does.
    while (fitting > 0 && shaped.WidthOf({0, fitting}) > offset / 2)
        --fitting;
    return static_cast<int>(length - fitting);
}

} // namespace prxm2::KZPGlobal
