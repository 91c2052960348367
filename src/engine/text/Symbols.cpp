/*
 * Lets short sequences of text stand as single characters that are later drawn as sprites.
 * SetTextSymbols stores the list, ReplaceSymbols writes kFirstSymbol plus the list index into a
 * text, and SymbolOf and SymbolSprite lead back from there. The indices refer to the current list,
 * so a text replaced under an older one has to be made anew.
 */
#include "engine/text/Symbols.h"

#include <algorithm>

#include "engine/base/Unicode.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

/// The start of the supplementary private use area A: no font of the theme draws anything there.
constexpr char32_t kFirstSymbol = 0xF0000;

struct Symbols {
    std::vector<TextSymbol> list;
    std::vector<std::u32string> sequences;
    int version = 0;
};

} // namespace

void SetTextSymbols(std::vector<TextSymbol> symbols) {
    Symbols& state = RunState<Symbols>();
    state.sequences.clear();
    // Empty sequences are stored too, which keeps both vectors on the same indices; ReplaceSymbols
    // passes over them.
    for (const TextSymbol& symbol : symbols)
        state.sequences.push_back(DecodeUtf8(symbol.sequence));
    state.list = std::move(symbols);
    ++state.version;
}

int TextSymbolsVersion() {
    return RunState<Symbols>().version;
}

void ReplaceSymbols(ColoredText& text) {
    const std::vector<std::u32string>& sequences = RunState<Symbols>().sequences;
    if (sequences.empty())
        return;
    std::u32string& characters = text.characters;
    for (size_t at = 0; at < characters.size(); ++at) {
        for (size_t symbol = 0; symbol < sequences.size(); ++symbol) {
            const std::u32string& sequence = sequences[symbol];
            if (sequence.empty() || characters.compare(at, sequence.size(), sequence) != 0)
                continue;
            characters.replace(at, sequence.size(), 1, kFirstSymbol + static_cast<char32_t>(symbol));
            // Colours may stop short of the text's end.
            std::vector<std::optional<Color>>& colors = text.colors;
            // Drops the colours of the characters that vanished, as far as there are any. For a
            // sequence of 3 at position 2 with 4 colours, min(3, 2) - 1 = 1 colour goes, the one
            // at index 3.
            if (colors.size() > at + 1) {
                const auto begin = colors.begin() + static_cast<std::ptrdiff_t>(at + 1);
                colors.erase(begin, begin + static_cast<std::ptrdiff_t>(
                                                std::min(sequence.size(), colors.size() - at) - 1));
            }
            break;
        }
    }
}

int SymbolOf(char32_t character) {
    const size_t count = RunState<Symbols>().list.size();
    return character >= kFirstSymbol && character < kFirstSymbol + count
               ? static_cast<int>(character - kFirstSymbol)
               : -1;
}

const std::string& SymbolSprite(int symbol) {
    static const std::string none;
    const std::vector<TextSymbol>& list = RunState<Symbols>().list;
    return symbol >= 0 && static_cast<size_t>(symbol) < list.size() ? list[symbol].sprite : none;
}

} // namespace engine
