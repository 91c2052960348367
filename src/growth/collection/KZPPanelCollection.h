#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "growth/collection/KZPCollectionManager.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlList;
class KZPCtrlPopupCollectionRegist;

/// The collections, a tab for each stat group, with the club's bonuses and a 3D preview of a licence. A row's
/// select button opens the chooser of the reserve cards that can complete one of its licences.
class KZPPanelCollection : public KZPPanel, public CollectionDisplay {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefItem;
    Ref<Object> m_ctrlPreview; ///< found as a PlayerPreview on it
    Ref<KZPCtrlPopupCollectionRegist> m_ctrlRegister;
    Ref<KZPCtrlList> m_ctrlViewSelect;
    Ref<Button> m_btnRegister;
    std::array<Ref<Label>, 5> m_lblBounsStat;
    std::array<Ref<Object>, 5> m_tabIcon;
    int m_curTab = 0;
    int selectedPlayerID = 0;
    int selectedCollectionID = 0;

    void OnUpdatePanel() override;
    void OnHide() override;
    void OnUpdateProperty() override;

    void OnClickTab(int index);
    void OnClickSelect(int collectionID);
    void OnClickCard();
    void OnClickRegister();
    void OnClickPreview(int licence);
    void OnPopupOK(int handle);
    void OnLanguageChanged();
};

} // namespace prxm2
