#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// One engrave slot of a card: an empty one lists the engrave items owned to mount; a filled one says what
/// its item gives and offers to release it for GP or to delete it.
class KZPCtrlEngraveDesc : public KZPCtrl {
public:
    static constexpr int kReleaseHandle = 0;
    static constexpr int kDeleteHandle = 1;

    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprGage;
    Ref<Label> m_lblName;
    Ref<Object> m_objContentRoot;
    Ref<Label> m_lblContent1;
    Ref<Label> m_lblContent2;
    Ref<Button> m_btnMount;
    Ref<Button> m_btnRelease;
    Ref<Button> m_btnDelete;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefCard;
    Ref<Object> m_prefNone; ///< optional: a tile for an empty list, where the list has no empty state

    int m_playerID = 0;
    int m_license = 0;
    int m_slot = 0;
    int m_statValue = 0;
    int m_selectedItem = 0;
    bool m_isKeeper = false;

    void SetPopupEngraveDesc(int playerID, int slot);
    void OnClickCard(int itemID);
    void OnClickMount();
    void OnClickRelease();
    void OnClickDelete();
    void OnPopupOK(int handle);

private:
    void FillItems();
};

} // namespace prxm2
