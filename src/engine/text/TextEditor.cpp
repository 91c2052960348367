/*
 * Keeps a caret and an anchor, whose span in either order is the selection. Text comes in and goes
 * out through Insert, which replaces that span and collapses it behind the new text. Erase is an
 * insertion of nothing, after a step has widened an empty selection.
 */
#include "engine/text/TextEditor.h"

#include <algorithm>

#include "engine/base/Unicode.h"

namespace engine {
namespace {

/// Arabic and Persian keyboards type digits of their own.
char32_t AsWesternDigit(char32_t character) {
    // The digits follow their zero in order: U+06F5 is 5 past U+06F0 and becomes U'5'.
    for (const char32_t zero : {U'\u0660', U'\u06F0'}) {
        if (character >= zero && character <= zero + 9)
            return U'0' + (character - zero);
    }
    return character;
}

} // namespace

std::string TextEditor::Selection() const {
    return EncodeUtf8(m_text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

std::vector<size_t> TextEditor::Stops() const {
    std::vector<size_t> stops = FindBoundaries(m_text, Boundary::Character);
    // Step goes back to the stop before the caret, so the list has to hold the very start.
    stops.insert(stops.begin(), 0);
    return stops;
}

bool TextEditor::Accepts(char32_t character) const {
    if (digitsOnly)
        return character >= U'0' && character <= U'9';
    return (character >= U' ' && character != 0x7F) || (multiline && character == U'\n');
}

void TextEditor::Insert(std::string_view text) {
    m_text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    std::u32string added;
    // Counting starts after the selection is gone, so replaced text gives its room back.
    size_t length = Utf16Length(m_text);
    for (char32_t character : DecodeUtf8(text)) {
        character = digitsOnly ? AsWesternDigit(character) : character;
        if (!Accepts(character))
            continue;
        length += Utf16Length(std::u32string_view(&character, 1));
        // A character beyond U+FFFF counts two: with a limit of 5 and 4 units kept, an emoji makes
        // 6 and ends the insertion, even if a shorter character follows.
        if (limit > 0 && length > limit)
            break;
        added += character;
    }
    // The caret and anchor still hold their old values, but the lower one is where the erased span
    // began.
    m_text.insert(SelectionBegin(), added);
    MoveTo(SelectionBegin() + added.size(), false);
}

void TextEditor::Erase(int direction) {
    // At the end of the text the step goes nowhere, and nothing is erased.
    if (m_caret == m_anchor)
        Step(direction, true);
    Insert("");
}

void TextEditor::MoveTo(size_t position, bool extend) {
    m_caret = std::min(position, m_text.size());
    if (!extend)
        m_anchor = m_caret;
}

void TextEditor::Step(int direction, bool extend) {
    if (m_caret != m_anchor && !extend)
        return MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd(), false);
    const std::vector<size_t> stops = Stops();
    if (direction < 0 && m_caret > 0)
        MoveTo(*--std::ranges::lower_bound(stops, m_caret), extend);
    else if (direction > 0 && m_caret < m_text.size())
        MoveTo(*std::ranges::upper_bound(stops, m_caret), extend);
}

void TextEditor::SelectAll() {
    m_anchor = 0;
    m_caret = m_text.size();
}

} // namespace engine
