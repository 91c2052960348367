#pragma once

#include "core/local/KZPLocal.h"

namespace prxm2 {

/// Gives the label on its object the current language's text and font. Without a key it sets only the font.
class KZPLocalLabel : public KZPLocal {
public:
    std::string m_LanguageCategory = "label";
    std::string m_LanguageKey;
    std::string originText; ///< the text that it last looked up

    /// What a layout's `text="category/key"` does. Throws DataError when the table has no such text.
    static void Attach(Label& label, std::string_view key);

    /// Moves the label's pivot to the side at which the current language's lines start.
    void UpdateAlignRight(bool bAlign);

    void OnCreate() override;
    void UpdateLocal() override;

private:
    std::string m_font;
};

} // namespace prxm2
