#pragma once

#include "core/local/KZPLocalLabel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// An entry of a list box. It finds its children "lblText" and "sprBackground" at its first showing.
class KZPListboxOption : public Component {
public:
    int m_iID = 0;
    Ref<Label> m_lblText;
    Ref<KZPLocalLabel> m_lblLocal;
    Ref<Sprite> m_sprBackground;

    const std::string& lblText() const { return m_lblText->Text(); }
    void SetText(std::string_view text) const { m_lblText->SetText(text); }
    float fAlpha() const { return m_sprBackground->color.a; }
    void SetAlpha(float alpha) const { m_sprBackground->color.a = alpha; }

    void OnCreate() override;
    void OnClick() override;
};

} // namespace prxm2
