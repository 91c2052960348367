/*
 * Looks up a label's text and font for the current language, and keeps text that a screen wrote
 * first. Attach stores the key and the text it found in originText, and OnCreate compares against
 * that before the shared update overwrites the label.
 */
#include "core/local/KZPLocalLabel.h"

#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"

namespace prxm2 {

void KZPLocalLabel::Attach(Label& label, std::string_view key) {
    const std::vector<std::string> parts = Split(key, '/');
    const std::string text = KZPDataManager::GetString(parts.front(), parts.back());
    // The count matters as well as the text: a/b/c would look up a and c, and might find
    // something.
    if (parts.size() != 2 || text == StringTable::kMissingText)
        ThrowBadValue(key, "in the string table");
    auto& local = label.GetObject().GetOrAdd<KZPLocalLabel>();
    local.m_LanguageCategory = parts.front();
    local.m_LanguageKey = parts.back();
    label.SetText(local.originText = text);
}

// A screen may fill a label before it is first shown, and that text must not be lost to the layout's.
void KZPLocalLabel::OnCreate() {
    Label* label = GetObject().Get<Label>();
    const std::string text = label ? label->Text() : "";
    // If Attach set "Start" and a screen then wrote "5", the two differ and "5" is put back after
    // the update. With originText empty the looked-up text wins.
    const bool wasFilled = !originText.empty() && text != originText;
    if (label && m_font.empty())
        m_font = label->FontName();
    KZPLocal::OnCreate();
    if (label && wasFilled)
        label->SetText(text);
}

void KZPLocalLabel::UpdateLocal() {
    Label* label = GetObject().Get<Label>();
    if (!label)
        return;
    if (!m_LanguageKey.empty())
        label->SetText(originText = KZPDataManager::GetString(m_LanguageCategory, m_LanguageKey));
    // The font is noted before SetFont replaces it, in case no earlier call has done so.
    if (m_font.empty())
        m_font = label->FontName();
    label->SetFont(FontFor(m_font));

    const std::string& font = label->FontName();
    if (KZPDataManager::inst().Build_IsDevelopMode && (font == "Godo B" || font == "NanumBarunGothic Normal"))
        Utils::LogWarning(Name(), Format("{0} : {1}", font, label->Text()));
}

void KZPLocalLabel::UpdateAlignRight(bool bAlign) {
    Label* label = GetObject().Get<Label>();
    if (!label || !bAlign)
        return;
    const size_t pivot = Index(label->GetPivot());
    const size_t side = KZPDataManager::IsAlignRight() ? 2 : 0;
    // Pivots count in rows of three, so the remainder is the column. With right-to-left text,
    // pivot 3 in column 0 becomes 5 in column 2; the middle column matches neither side and stays.
    if (pivot % 3 == 2 - side)
        label->SetPivot(static_cast<Pivot>(pivot - pivot % 3 + side));
}

ENGINE_COMPONENT(KZPLocalLabel, KZPLocal) {
    ENGINE_FIELDS(m_LanguageCategory, m_LanguageKey);
}

} // namespace prxm2
