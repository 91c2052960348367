#pragma once

#include <optional>
#include <string>

#include "engine/draw/Graphic.h"
#include "engine/scene/Message.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextEditor.h"

namespace engine {

class Label;

/// A field for typing. The label on its object gives it its font and alignment, and is the hint that shows
/// while it is empty. Colour tags are not read in what is typed.
class TextInput : public Graphic {
public:
    bool password = false;
    Color accent;           ///< of the caret and the selection
    std::string focusFrame; ///< a sprite drawn over the box while it has the focus

    Event change; ///< whoever changed the text
    Event submit; ///< Enter, which keeps the focus
    Event focus;
    Event blur;

    std::string Value() const;

    /// The limit and the other rules apply as they do to typing. The caret goes to the end.
    void SetValue(std::string_view text);
    void SetValueQuietly(std::string_view text);

    void SetLimit(int utf16Units) { m_editor.limit = std::max(utf16Units, 0); }
    void SetDigitsOnly(bool digitsOnly) { m_editor.digitsOnly = digitsOnly; }
    void SetMultiline(bool multiline) { m_editor.multiline = multiline; }

    /// Takes the input method's unfinished text into the value, and lets the input method start afresh, so
    /// that the text comes back neither lost nor twice. For whoever reads or empties the value while the
    /// focus stays here.
    void CommitComposition();

    bool HasFocus() const;
    void Focus();
    void Blur();

    /// What a reader sees: with the input method's unfinished text, and a password as dots.
    std::string ShownText() const;

    void Draw(Painter& painter) override;
    void OnCreate() override;
    void OnHide() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 /*delta*/) override { MoveCaretToPointer(true); }
    void OnDoubleClick() override { m_editor.SelectAll(); }
    void OnFocus(bool focused) override;
    void OnText(const TextEvent& event) override;
    bool OnKey(const KeyEvent& event) override;

private:
    /// Runs an edit, then shows it and reports any change of the text.
    template <typename Edit>
    void Apply(Edit edit);
    void Refresh();
    void HandleShortcut(const KeyEvent& event);
    void HandleEditingKey(const KeyEvent& event);
    void FinishComposing();
    void MoveCaretToPointer(bool extend);

    Label& Hint() const;
    const TextBlock& Block();
    Vec2 Alignment() const;
    Rect CaretRect();
    Vec2 ScrollToCaret();

    TextEditor m_editor;
    std::string m_composing;
    double m_lastEditTime = 0;
    bool m_pressGaveFocus = false;
    Vec2 m_corner{0}; ///< of the text, which slides to keep the caret in view
    std::optional<ShapedText> m_shaped;
    std::optional<TextBlock> m_block;
};

} // namespace engine
