/*
 * Converts between UTF-8, UTF-16 and code points, and asks ICU for lower case, directions and text
 * boundaries. Code points are the common form: the string conversions pass through them, and the
 * positions handed out count them. Bad input becomes U+FFFD rather than an error.
 */
#include "engine/base/Unicode.h"

#include <algorithm>
#include <array>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Replaces one code point by one, so counts and positions stay the same. The encoders rely on it,
// since their macros do not check the range.
char32_t Valid(char32_t character) {
    return character > 0x10FFFF || U_IS_SURROGATE(character) ? kReplacement : character;
}

std::u16string EncodeUtf16(std::u32string_view text) {
    std::u16string result;
    for (char32_t character : text) {
        character = Valid(character);
        // U+1F600 lies beyond the 16-bit range and becomes the pair D83D DE00.
        if (U_IS_BMP(character))
            result += static_cast<char16_t>(character);
        else
            result += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return result;
}

/// Opening an iterator loads its rules, so each thread keeps one of each kind.
UBreakIterator* IteratorFor(Boundary kind) {
    // An iterator holds a text and a position, so threads cannot share one.
    thread_local std::array<icu::LocalUBreakIteratorPointer, 2> iterators;
    auto& iterator = iterators[static_cast<size_t>(kind)];
    if (iterator.isNull()) {
        UErrorCode status = U_ZERO_ERROR;
        const UBreakIteratorType type = kind == Boundary::Line ? UBRK_LINE : UBRK_CHARACTER;
        iterator.adoptInstead(ubrk_open(type, "", nullptr, 0, &status));
    }
    return iterator.getAlias();
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // A code point takes at least one byte, so this is enough room.
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::int32_t at = 0, length = static_cast<std::int32_t>(text.size()); at < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        result += static_cast<char32_t>(character);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, Valid(character));
        result.append(bytes.begin(), bytes.begin() + length);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    return EncodeUtf16(DecodeUtf8(text));
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        UChar32 character = 0;
        // An unpaired surrogate comes through as it is, and EncodeUtf8 then makes it U+FFFD.
        U16_NEXT(text, at, text.size(), character);
        result += static_cast<char32_t>(character);
    }
    return EncodeUtf8(result);
}

size_t Utf16Length(std::string_view text) {
    return Utf16Length(DecodeUtf8(text));
}

size_t Utf16Length(std::u32string_view text) {
    // One unit for each code point and one more for those beyond the 16-bit range: "a" and U+1F600
    // give 2 + 1 = 3.
    return text.size() + std::ranges::count_if(text, [](char32_t c) { return !U_IS_BMP(Valid(c)); });
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters)
        character = ToLower(character);
    return EncodeUtf8(characters);
}

Direction DirectionOf(char32_t character) {
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_LEFT_TO_RIGHT: return Direction::LeftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC: return Direction::RightToLeft;
    default: return Direction::Neutral;
    }
}

std::vector<size_t> FindBoundaries(std::u32string_view text, Boundary kind) {
    const std::u16string units = EncodeUtf16(text);
    UBreakIterator* iterator = IteratorFor(kind);
    UErrorCode status = U_ZERO_ERROR;
    // The iterator keeps a pointer to `units`, not a copy, so the string must outlive the loop.
    ubrk_setText(iterator, units.data(), static_cast<std::int32_t>(units.size()), &status);

    std::vector<size_t> boundaries;
    size_t position = 0;
    // ICU counts UTF-16 units, so `position` walks the code points alongside. For "a", U+1F600,
    // "b" the ends 1, 3, 4 become 1, 2, 3.
    for (std::int32_t unit = 0, next; (next = ubrk_next(iterator)) != UBRK_DONE;) {
        while (unit < next)
            unit += U16_LENGTH(Valid(text[position++]));
        boundaries.push_back(position);
    }
    return boundaries;
}

} // namespace engine
