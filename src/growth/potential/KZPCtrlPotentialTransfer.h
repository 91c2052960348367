#pragma once

#include <array>
#include <map>

#include "engine/anim/Animation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The feeding menu of the potential page: reserve cards and units of the exp items 104-108 are chosen, ten
/// at most, and fed to the player. Each item unit is a row of its own, named by a negative id that tells the
/// item
/// (-10000 x (k + 1) - n is the n-th unit of item 104 + k); player cards are named by their ids.
class KZPCtrlPotentialTransfer : public KZPCtrl {
public:
    static constexpr int kMaxSelected = 10;
    static constexpr int kFirstExpItem = 104;
    static constexpr int kExpItems = 5;
    static constexpr int kUnitsPerItem = 10000; ///< the id range of one item's units
    static constexpr int kBonusItem = 131;      ///< what each fed player card brings besides its exp

    struct sSelected {
        int grade = 0;
        int type = 0; ///< 0 a player card, 1 an item unit
    };

    Ref<Label> m_lblPotenLevel;
    Ref<Label> m_lblPotenExp;
    Ref<Label> m_lblPotenCurExp;
    Ref<Sprite> m_sprExpGage;
    Ref<Animation> m_animGage; ///< played as the gauge passes a level
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlList> m_ctrlViewSelected;
    Ref<Object> m_prefPlayerList; ///< the templates of the two lists' rows
    Ref<Object> m_prefPlayerSlot;
    Ref<Object> m_prefItemList;
    Ref<Object> m_prefItemSlot;
    Ref<Object> m_prefEmpty;
    Ref<Button> m_btnTrans;
    Ref<Object> m_effectButton;
    Ref<Object> m_trmBonus;
    Ref<Label> m_lblBonus;
    Ref<Animation> m_animBonus;

    std::array<int, 5> m_playerCardExp{1, 2, 3, 4, 10}; ///< by grade - 1
    std::array<int, 5> m_ItemCardExp{10, 20, 30, 50, 100};
    int m_curTabList = 0; ///< 0 player cards, 1 items
    int m_allExp = 0;
    int m_playerID = 0;
    std::map<int, sSelected> m_mapSelected;
    int iBounsCnt = 0;
    int prevBounsCnt = 0;
    int m_changedEXP = 0;
    float deltaGage = 0; ///< the gauge's shown fill, kept across feedings

    /// Shows the player's exp and lists what could be fed to him, with nothing chosen.
    void SetTranferData(int playerID, int allExp);
    void DrawPotenExp(int allExp);

    /// A row of the material list joins the chosen, or leaves them when it is there already.
    void AddConsumPlayer(const Object& row);
    void DellConsumPlayer(int id);

    void OnClickCard();
    void OnClickListTab(int index);
    void OnClickPotenTrans();

    /// While the materials are on their way, from the press until the server has answered, presses do
    /// nothing.
    bool IsFeeding() const { return m_bFeeding; }

    /// The item of a unit's id, or 0 for a player card.
    static int ItemOf(int id);
    static int UnitID(int item, int unit) { return -kUnitsPerItem * (item - kFirstExpItem + 1) - unit; }

    void OnCreate() override;
    void OnHide() override;

private:
    Object& AddItemRow(KZPCtrlList& list, const Object& pattern, int id);
    void ShowFocus(int id, bool shown) const;
    void ShowBonus();
    void SendFeeding();
    Routine OnDrawGage();
    Routine OnDelay();
    Routine StartEffect();

    bool m_bFeeding = false;
};

} // namespace prxm2
