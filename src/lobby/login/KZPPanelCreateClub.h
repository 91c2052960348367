#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlEmblem;

/// Founds the account's club in four pages: its name, its emblem, its kits, and whether to play the tutorial.
/// The club exists from the second page on.
class KZPPanelCreateClub : public KZPPanel {
public:
    Ref<TextInput> m_inpClubName;
    int m_iSelectedDeck = 0;
    std::array<Ref<Object>, 4> m_trmPage;
    Ref<Button> m_btnNext;
    Ref<Button> m_btnComfirmName;
    Ref<Label> m_lblDuplicate;
    Ref<Sprite> m_sprDuplicate;
    Ref<Object> m_trmNoClub;
    Ref<Object> m_trmClub;
    Ref<KZPCtrlEmblem> m_ctrlMyEmblem;
    Ref<Sprite> m_ctrlMyUniform;
    Ref<Label> m_lblClubName;

    void OnStart() override;
    void OnShow() override;
    void OnUpdatePanel() override;

    void OnChangeEditBox();
    void OnClickCheckDuplicate();
    void OnDuplicateClubNameSuccess(bool isFree);
    void OnClickNext();
    void OnClickEmblemEdit();
    void OnClickUniformEdit();
    void OnClickCheckOK(); ///< play the tutorial
    void OnClickCheckNO(); ///< skip it

private:
    Routine _CreateClub();
    void UpdatePage();
    void ShowVerdict(std::string_view text, Color color);
    std::string TypedName() const;

    std::string m_checkedName; ///< the name that the server was last asked about
    int m_curPage = 0;
    int m_oldPage = -1;
};

} // namespace prxm2
