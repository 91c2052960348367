/*
 * Reveals a label's text in growing steps. Antimation takes the text from the label and starts a
 * routine, and TypeFrom works out all steps beforehand through Stages, then sets them one by one.
 * Each start and each Interrupt raises m_turn, and a routine whose own number is out of date ends
 * when it next looks.
 */
#include "ui/KZPLabelAnim.h"

#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Markup.h"

namespace prxm2 {
namespace {

/// The beginnings of a text that each show one more character.
std::vector<std::string> Stages(const std::string& text) {
    const std::u32string characters = DecodeUtf8(text);
    const std::string whole = StripMarkup(text);
    std::vector<std::string> stages;
    size_t shown = 0;
    for (const size_t end : FindBoundaries(characters, Boundary::Character)) {
        std::string stage = EncodeUtf8(characters.substr(0, end));
        const std::string seen = StripMarkup(stage);
        // A beginning counts only if its visible part has grown and still matches the start of the
        // whole visible text. One that merely adds a tag, or breaks off inside one and shows a
        // piece of it, is passed over.
        if (seen.size() > shown && whole.starts_with(seen)) {
            shown = seen.size();
            // The last stage takes the full text, or tags that close after the last visible
            // character would be lost.
            stages.push_back(seen == whole ? text : std::move(stage));
        }
    }
    return stages;
}

} // namespace

void KZPLabelAnim::OnCreate() {
    if (!TypingLabel)
        TypingLabel = GetObject().Require<Label>();
}

void KZPLabelAnim::OnShow() {
    if (isStartAnimation)
        Antimation();
}

void KZPLabelAnim::Antimation() {
    if (!IsShown())
        return;
    Interrupt();
    Text = TypingLabel->Text();
    StartRoutine(AnimateTextTayping());
}

// A text that was cut off is put back whole, or the next typing would know only its beginning.
void KZPLabelAnim::Interrupt() {
    ++m_turn;
    // If the label shows something other than the last stage, its text was set from elsewhere
    // meanwhile, and that text is kept.
    if (TypingLabel && !m_typed.empty() && TypingLabel->Text() == m_typed)
        TypingLabel->SetText(m_whole);
    m_typed.clear();
}

Routine KZPLabelAnim::AnimateTextTayping() {
    return TypeFrom(Canvas::IsRightToLeft() ? Pivot::Right : Pivot::Left);
}

// Labels hold text in reading order and wrap it themselves, so only the edge differs.
Routine KZPLabelAnim::AnimateTextTaypingReverse() {
    Utils::Log(Name(), Format("텍스트 : {0}", Text));
    return TypeFrom(Pivot::Right);
}

Routine KZPLabelAnim::TypeFrom(Pivot edge) {
    const int turn = ++m_turn;
    // Kept apart from Text, which is public and may change while the typing goes on.
    m_whole = Text;
    currentLength = 0;
    TypingLabel->SetText("");
    TypingLabel->SetPivot(edge);
    const std::vector<std::string> stages = Stages(Text);
    for (const std::string& stage : stages) {
        if (currentLength > 0)
            co_await NextFrame();
        // Looked at after the wait, because the label may have been hidden or typed anew during
        // it.
        if (turn != m_turn)
            co_return;
        ++currentLength;
        TypingLabel->SetText(m_typed = stage);
    }
    if (!EventTarget || EventDelayTime == 0)
        co_return;
    co_await Seconds(EventDelayTime);
    // Hiding the label or typing anew during the delay raises m_turn, and the message is dropped.
    if (turn == m_turn)
        EventTarget->SendMessage(FunctionName, {}, Receiver::Required);
}

ENGINE_COMPONENT(KZPLabelAnim, Component) {
    ENGINE_FIELDS(CharPerSecond, TypingLabel, isStartAnimation, EventTarget, FunctionName, EventDelayTime);
    ENGINE_HANDLERS(Antimation);
}

} // namespace prxm2
