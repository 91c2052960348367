/*
 * Turns typed text, keys and presses into edits of a text field. Finished text is in m_editor and
 * the input method's unfinished text apart in m_composing; ShownText joins them. Edits that report
 * themselves run through Apply, which raises change only if the finished text differs afterwards.
 * Refresh must follow any change of either text, because drawing and caret placement work from
 * shaped text that it drops. OnFocus starts and stops the window's text input along with the
 * focus.
 */
#include "engine/widgets/TextInput.h"

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/base/Unicode.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace engine {

template <typename Edit>
void TextInput::Apply(Edit edit) {
    const std::u32string before = m_editor.Text();
    edit();
    // Comes before the event, so that a listener finds the hint and the shaped text in step with
    // the new text.
    Refresh();
    if (m_editor.Text() != before)
        change.Raise();
}

void TextInput::Refresh() {
    m_shaped.reset();
    // The blink counts from here, so the caret stays lit during typing.
    m_lastEditTime = Time::RealNow();
    Hint().SetEnabled(m_editor.Text().empty() && m_composing.empty());
}

Label& TextInput::Hint() const {
    return GetObject().Require<Label>();
}

std::string TextInput::Value() const {
    return EncodeUtf8(m_editor.Text());
}

void TextInput::SetValue(std::string_view text) {
    Apply([&] { SetValueQuietly(text); });
}

void TextInput::SetValueQuietly(std::string_view text) {
    m_composing.clear();
    // With everything selected, the insertion replaces the old text and still passes through the
    // editor's own rules. Unfinished text is dropped, not taken in.
    m_editor.SelectAll();
    m_editor.Insert(text);
    Refresh();
}

std::string TextInput::ShownText() const {
    std::u32string text = m_editor.Text();
    text.insert(m_editor.Caret(), DecodeUtf8(m_composing));
    // One dot stands for one code point, so the editor's caret and selection indexes fit the dots
    // as well.
    return EncodeUtf8(password ? std::u32string(text.size(), U'•') : text);
}

bool TextInput::HasFocus() const {
    return Input::Focused() == &GetObject();
}

void TextInput::Focus() {
    if (IsShown())
        Input::Focus(&GetObject());
}

void TextInput::Blur() {
    if (HasFocus())
        Input::Focus(nullptr);
}

void TextInput::OnCreate() {
    GetObject().sense.touch = Touch::Accept;
    GetObject().sense.drags = DragAxes::X;
}

void TextInput::OnHide() {
    if (!HasFocus())
        return;
    Input::Focus(nullptr);
    // Called directly, so that by the time this returns the unfinished text is taken in and the
    // window's text input has stopped.
    OnFocus(false);
}

void TextInput::OnFocus(bool focused) {
    if (focused) {
        m_lastEditTime = Time::RealNow();
        m_pressGaveFocus = true;
        m_editor.MoveTo(m_editor.Text().size(), false);
        Engine::GetWindow().StartTextInput(Canvas::ToPixels()(CanvasRect(GetObject())));
        focus.Raise();
    } else {
        // Before blur is raised, so that its listeners read the whole value.
        FinishComposing();
        Engine::GetWindow().StopTextInput();
        blur.Raise();
    }
}

// The press that gives the focus leaves the caret at the end, after anything that a listener filled in.
void TextInput::OnPress(bool pressed) {
    // The flag alone is not enough: after a focus given earlier by code it is still set, but the
    // clock has moved on, and the press places the caret. This relies on the clock reading the
    // same in OnFocus and in the press that caused it.
    if (pressed && !(m_pressGaveFocus && m_lastEditTime == Time::RealNow()))
        MoveCaretToPointer(false);
    m_pressGaveFocus = false;
}

void TextInput::CommitComposition() {
    if (m_composing.empty())
        return;
    FinishComposing();
    // Without the focus there is no text input to restart, and starting it would open it for the
    // wrong field.
    if (HasFocus()) {
        Window& window = Engine::GetWindow();
        window.StopTextInput();
        window.StartTextInput(Canvas::ToPixels()(CanvasRect(GetObject())));
    }
}

void TextInput::FinishComposing() {
    // Inserting an empty text would delete the selection, hence the test. The exchange empties
    // m_composing before Refresh runs, so the same text is not shown twice.
    if (!m_composing.empty())
        Apply([this] { m_editor.Insert(std::exchange(m_composing, {})); });
}

void TextInput::OnText(const TextEvent& event) {
    Apply([&] {
        // Unfinished text is only stored, and the empty insertion removes the selection it
        // replaces. Finished text clears what was stored and goes into the editor. An event with
        // no text just ends the composing and leaves the selection.
        m_composing = event.composing ? event.text : "";
        if (!event.text.empty())
            m_editor.Insert(event.composing ? "" : event.text);
    });
}

bool TextInput::OnKey(const KeyEvent& event) {
    // While it composes, the keys are the input method's; but Enter on one line ends the syllable and sends.
    if (!m_composing.empty()) {
        if (event.key == Key::Enter && !m_editor.multiline) {
            // Comes first, so that listeners to submit read the finished text.
            CommitComposition();
            submit.Raise();
        }
        return true;
    }
    if (event.key == Key::Escape)
        Blur();
    else if (event.key == Key::Enter && !m_editor.multiline)
        submit.Raise();
    else
        Apply([&] { event.control ? HandleShortcut(event) : HandleEditingKey(event); });
    // True for all keys but F1 to F12, whether or not they edited anything. It needs those twelve
    // to stand together in the order of Key.
    return event.key < Key::F1 || event.key > Key::F12;
}

void TextInput::HandleShortcut(const KeyEvent& event) {
    Window& window = Engine::GetWindow();
    const std::string selection = m_editor.Selection();
    // A password does not reach the clipboard, and an empty selection leaves the clipboard as it
    // was.
    if ((event.key == Key::C || event.key == Key::X) && !password && !selection.empty())
        window.SetClipboard(selection);
    if (event.key == Key::X && !password)
        m_editor.Insert("");
    else if (event.key == Key::V)
        m_editor.Insert(window.Clipboard());
    else if (event.key == Key::A)
        m_editor.SelectAll();
}

void TextInput::HandleEditingKey(const KeyEvent& event) {
    // Called for its effect: it fills m_shaped, which Refresh empties after each edit and the next
    // line reads.
    Block();
    // Arrows follow the screen, steps follow the text: in right-to-left text, Left steps by +1.
    const int rightward = m_shaped->IsRightToLeft() ? -1 : 1;
    switch (event.key) {
    case Key::Left: return m_editor.Step(-rightward, event.shift);
    case Key::Right: return m_editor.Step(rightward, event.shift);
    case Key::Home: return m_editor.MoveTo(0, event.shift);
    case Key::End: return m_editor.MoveTo(m_editor.Text().size(), event.shift);
    case Key::Backspace: return m_editor.Erase(-1);
    case Key::Delete: return m_editor.Erase(1);
    // Only a multiline field gets here, since OnKey takes Enter on one line as submit.
    case Key::Enter: return m_editor.Insert("\n");
    default: return;
    }
}

ENGINE_COMPONENT(TextInput, Graphic) {
    ENGINE_FIELDS(password, accent, change, submit, focus, blur);
    type.Property("hintColor", [](TextInput& input, std::string_view text) {
        ReadValue(text, input.GetObject().Require<Label>().color);
    });
    type.Property("focusFrame",
                  [](TextInput& input, std::string_view name) { input.focusFrame = RequireSprite(name); });
    type.Property("value", [](TextInput& input, std::string_view text) { input.SetValueQuietly(text); });
    type.Property<&TextInput::SetLimit>("limit");
    type.Property<&TextInput::SetDigitsOnly>("digits");
    type.Property<&TextInput::SetMultiline>("multiline");
}

} // namespace engine
