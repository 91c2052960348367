/*
 * Splits tagged text into plain characters and a colour for each, with a stack of the tags still
 * open.
 */
#include "engine/text/Markup.h"

#include "engine/base/Unicode.h"

namespace engine {

ColoredText ParseMarkup(std::string_view text) {
    constexpr size_t kLongestTag = 10;
    const std::u32string all = DecodeUtf8(text);
    ColoredText result;
    std::vector<Color> open;
    for (std::u32string_view rest = all; !rest.empty();) {
        const size_t close = rest.front() == U'[' ? rest.substr(0, kLongestTag).find(U']') : rest.npos;
        const std::string tag = close == rest.npos ? "" : EncodeUtf8(rest.substr(1, close - 1));
        const std::optional<Color> color = ParseHexColor(tag);
        if (color) {
            open.push_back(*color);
        } else if (tag == "-") {
            // A "[-]" with nothing open is dropped from the text all the same.
            open.resize(open.empty() ? 0 : open.size() - 1);
        } else {
            result.characters += rest.front();
            // Colours start with the first coloured character, and the resize fills the gap before
            // it with none: "ab[FF0000]c[-]d" gives none, none, red, none.
            if (!open.empty() || !result.colors.empty())
                result.colors.resize(result.characters.size());
            if (!open.empty())
                result.colors.back() = open.back();
        }
        rest.remove_prefix(color || tag == "-" ? close + 1 : 1);
    }
    return result;
}

std::string StripMarkup(std::string_view text) {
    return EncodeUtf8(ParseMarkup(text).characters);
}

} // namespace engine
