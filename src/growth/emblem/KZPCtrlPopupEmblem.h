#pragma once

#include <array>

#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlEmblem;
class KZPCtrlList;

/// The emblem editor. Choices live on the preview until they are applied.
class KZPCtrlPopupEmblem : public KZPCtrlPopup {
public:
    Ref<KZPCtrlEmblem> m_ctrlPreivew;
    Ref<KZPCtrlList> m_ctrlView;
    std::array<Ref<Object>, 2> m_prefItem;    ///< a frame's tile and a symbol's
    std::array<Ref<Object>, 2> m_trmContents; ///< the tiles with the palette, and the text input
    Ref<KZPCtrlList> m_ctrlColorView;
    Ref<Object> m_prefColorItem;
    Ref<TextInput> m_inputSentence;

    void SetPopup() override;
    void OnHide() override;

    void OnClickTab(int tabIdx); ///< frame, symbol or text
    void OnClickColor(int colorIndex);
    void OnClickEmblemFrame(int index) { Choose(0, index); }
    void OnClickEmblemSysbol(int index) { Choose(1, index); }
    void OnChangeSentence();
    void OnSubmitSentence();
    void OnClickApply();

private:
    void FillTiles();
    void FillPalette();
    void MarkColors();
    void Choose(int part, int index);
    std::string Shape() const;

    int m_iCurCategory = 0;
    std::array<int, 2> m_iCurPart{}; ///< the frame and the symbol
};

} // namespace prxm2
