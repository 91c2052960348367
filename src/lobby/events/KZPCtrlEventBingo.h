#pragma once

#include <array>
#include <memory>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

class KZPCtrlCard;

/// The bingo board: 25 footballers, whose squares the server marks as the club plays. Five marked squares in
/// a row, a column or a diagonal complete a line, and each completed line claims the next line reward, one at
/// a time.
class KZPCtrlEventBingo : public KZPCtrl {
public:
    static constexpr int kCells = 25;
    static constexpr int kLines = 12;

    /// How many lines the board has completed, and how many line rewards have been claimed.
    struct Count {
        int completed = 0;
        int claimed = 0;
    };
    static Count CountLines(const CBingoPlayerList& players, const CBingoLineList& lines);
    static std::array<bool, kLines> CompleteLines(const CBingoPlayerList& players);

    std::shared_ptr<const CBingoInfo> m_cBingoInfo;
    std::shared_ptr<const CBingoPlayerList> m_cBingoPlayerList;
    std::shared_ptr<const CBingoLineList> m_cBingoLineList;
    float m_fCool = 0;
    bool bListInit = false;
    std::array<Ref<KZPCtrlCard>, kCells> m_ctrlField; ///< the board's cards, row by row
    std::array<Ref<Object>, kCells> m_objDone;        ///< each square's done mark
    std::array<Ref<Object>, kLines> m_objLines;
    Ref<KZPCtrlList> m_ctrlView; ///< the line rewards
    Ref<Object> m_pfItem;
    Ref<Label> m_lblRemainTime;
    Ref<Label> m_lblCompleteCount;
    Ref<Button> m_btnReward;

    void OnCreate() override { m_pfItem->Hide(); }

    /// Draws the board from the records, with its countdown from `lastUpdate`.
    void SetPlayerList(double lastUpdate);
    bool IsNewReward() const;
    void OnClickGetReward();

private:
    Routine OnCalcReamain();
    void BuildCards();
};

} // namespace prxm2
