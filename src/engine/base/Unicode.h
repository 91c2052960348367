#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The code points of a UTF-8 text. Each invalid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// The length in UTF-16 units, which is how input limits are counted.
size_t Utf16Length(std::string_view text);
size_t Utf16Length(std::u32string_view text);

/// Lower case, one code point for one and the same in every locale, so positions carry over.
char32_t ToLower(char32_t character);
std::string ToLower(std::string_view text);

enum class Direction { Neutral, LeftToRight, RightToLeft };

/// The direction that a letter imposes. Digits, blanks and punctuation are neutral.
Direction DirectionOf(char32_t character);

enum class Boundary {
    Character, ///< between what a reader takes for single characters, such as a letter with its accents
    Line,      ///< where a line may be broken
};

/// The positions of such boundaries, ascending. The end of the text is one, and its start is not.
std::vector<size_t> FindBoundaries(std::u32string_view text, Boundary kind);

} // namespace engine
