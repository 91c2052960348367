#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The text, caret and selection of an input, apart from how they are shown. Positions count code points.
class TextEditor {
public:
    size_t limit = 0; ///< in UTF-16 units; 0 for none
    bool digitsOnly = false;
    bool multiline = false;

    const std::u32string& Text() const { return m_text; }
    size_t Caret() const { return m_caret; }
    size_t SelectionBegin() const { return std::min(m_caret, m_anchor); }
    size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
    std::string Selection() const;

    /// The places where the caret can stand, ascending from 0.
    std::vector<size_t> Stops() const;

    /// Replaces the selection with as much of `text` as the rules let in.
    void Insert(std::string_view text);

    /// Removes the selection, or else the character before (-1) or after (1) the caret.
    void Erase(int direction);

    void MoveTo(size_t position, bool extend);
    void Step(int direction, bool extend);
    void SelectAll();

private:
    bool Accepts(char32_t character) const;

    std::u32string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
};

} // namespace engine
