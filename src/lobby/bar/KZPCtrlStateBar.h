#pragma once

#include "engine/widgets/Label.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The currency bar: the club's five balances, which count toward a new value, and the refill countdowns.
class KZPCtrlStateBar : public KZPCtrl {
public:
    Ref<Label> m_lblGPoint, m_lblSPoint, m_lblTPoint, m_lblMPoint, m_lblCPoint;
    Ref<Label> m_lblMPointCount, m_lblCPointCount; ///< the maxima
    Ref<Label> m_lblMPCool, m_lblCPCool;
    Ref<Label> m_lblCPBouns;
    Ref<Label> m_lblAutoPlay;
    Ref<Object> m_trmTP, m_trmAuto;

    /// Words the ability bonus of the current CP. Also called when the language changes.
    void UpdateBonus();

    void UpdateControl() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    struct Balance {
        Ref<Label> KZPCtrlStateBar::*label;
        bool isMoney; ///< counts in tenths of what is left, where points count one by one
        int target = 0;
        int shown = 0;
    };

    void CountTo(Balance& balance, int target);
    Routine BeginEffect(Balance* balance);
    void Print(const Balance& balance) const;
    static void CountDown(float& seconds, Label& label);

    Balance m_GP{&KZPCtrlStateBar::m_lblGPoint, true};
    Balance m_SP{&KZPCtrlStateBar::m_lblSPoint, true};
    Balance m_TP{&KZPCtrlStateBar::m_lblTPoint, true};
    Balance m_MP{&KZPCtrlStateBar::m_lblMPoint, false};
    Balance m_CP{&KZPCtrlStateBar::m_lblCPoint, false};
    float m_fMPSec = 0; ///< until the next refill; 0 for no countdown
    float m_fCPSec = 0;
    bool bInit = false;
    eKZPPanel oldPanel = eKZPPanel::Home;
};

} // namespace prxm2
