#pragma once

#include <string>
#include <vector>

#include "engine/text/Markup.h"

namespace engine {

/// A short sequence of text that labels draw as a sprite standing in the line, such as an emoticon.
struct TextSymbol {
    std::string sequence;
    std::string sprite;
};

/// The symbols of the run, which the game sets; the engine has none of its own. A sequence that begins
/// another is looked for after it, so list longer ones first.
void SetTextSymbols(std::vector<TextSymbol> symbols);

/// Grows with each SetTextSymbols, so that texts shaped before it are shaped again.
int TextSymbolsVersion();

/// Puts one character of a private plane in the place of each symbol's sequence. It keeps the colour of the
/// sequence's first character.
void ReplaceSymbols(ColoredText& text);

/// The symbol that a character of ReplaceSymbols stands for, or -1.
int SymbolOf(char32_t character);

/// Its sprite; "" for none.
const std::string& SymbolSprite(int symbol);

} // namespace engine
