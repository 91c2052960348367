#pragma once

#include <cstdint>
#include <vector>

#include "club/SquadEnums.h"
#include "core/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace prxm2 {

class KZPCtrlCard;

enum class eCardSortPos { All, ST, MF, DF, GK, Squad, Reserve, ExceptSquad };
enum class eCardSortType { AbilHigh, AbilLow, PotenHigh, PotenLow };

/// The shape that the automatic squad is asked for. It picks by position whatever the shape.
enum class eFormation { fmt433 };

/// Stands between the club's player list and every screen that shows its cards: it sorts and filters them,
/// knows their slots while the squad is edited, carries dragged cards, and picks the automatic squad.
/// An index is a player's place in the club's list.
class KZPCardManager : public Singleton<KZPCardManager> {
public:
    // Hidden templates: show the clone.
    Ref<KZPCtrlCard> m_pfCardList;
    Ref<KZPCtrlCard> m_pfCardSlot;
    Ref<KZPCtrlCard> m_pfCardSlotList;
    Ref<KZPCtrlCard> m_pfCardDetail;
    Ref<Object> m_pfCardZero; ///< stands in an empty list. It holds no KZPCtrlCard

    std::vector<eKZPFormation> m_listFMT; ///< the slot of each index
    std::vector<int> m_listSorted;        ///< the indexes that pass the filter, in order
    eCardSortPos m_sortPos = eCardSortPos::All;
    eCardSortType m_sortType = eCardSortType::AbilHigh;
    bool m_bChangedLineup = false; ///< the edited squad has changes that the server has not seen
    double m_fLastUpdateTime = 0;  ///< when the player list came

    /// Set it to announce that the next player list changes only names, numbers and the like.
    bool m_bChangedJustProperty = false;

    /// For OnUpdateCard: whether the cards may be refreshed in place. That is so after an announced list with
    /// the same players in the same order, and never after a re-sort. Every reader gets the same answer.
    bool bChangedJustProperty() const;

    void OnCreate() override;
    void OnFrame() override;

    // The slots.
    void MakeFMTList();
    void SwapFMT(int srcIdx, int destIdx);
    void ChagneFMT(int srcIdx, int fmt);

    // The order. All but SortCard have every shown control rebuild its cards.
    void ChangeSort();
    void InitialSort();
    void SetSort1(eCardSortPos ePos);
    void SetSort2(eCardSortType eType);
    void OnChangeSort1(int index);
    void OnChangeSort2(int index);
    void SortCard(eCardSortPos ePos, eCardSortType eType);
    static bool IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt);

    // Dragging a card of the squad editor. Only its current swap source can be picked.
    Ref<KZPCtrlCard> m_Selected;
    Vec2 originPos;
    int m_dragState = 0; ///< 1 once the picked card has moved
    Ref<Object> m_originParent;
    bool tutorialAddStep = false;

    bool IsDragging() const { return m_dragState != 0; }
    void PickCard(KZPCtrlCard& selected);
    void DragCard(Vec2 delta);
    void DropCard();

    /// Brings better reserve and bench players into the edited preset. It ends within the call.
    Routine AutoSquad(eFormation eWantFmt);

private:
    void TakePlayerList();
    void CarrySlotsOver(const std::vector<int>& formerIDs);
    void ReserveRebuild();

    /// Swaps each lineup player for the first better reserve of his position, from the start again after
    /// every swap. Each keeps the other's place in the two lists, slot and role.
    void CalcAutoSquad(std::vector<int>& lineup, std::vector<int>& reserve);

    std::vector<int> m_listID; ///< the id of each index
    std::int64_t m_inPlaceUntilFrame = -1;
    std::int64_t m_rebuildUntilFrame = -1;
};

} // namespace prxm2
