/*
 * Queues toast texts and fades them out. ActiveMessage shows the toast and starts a routine for
 * its text; the routine waits in WaitForTurn and then replaces the label, while OnFrame runs the
 * clock and the fade. The two sides share waitCount, which a turn raises and the frames lower.
 */
#include "ui/KZPCtrlSystemMsg.h"

#include "core/KZPDataManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr float kTurnSeconds = 1.2f;

} // namespace

Routine Toast::WaitForTurn() {
    // Counts the texts in line, so that OnFrame knows whether it may hide the toast. OnHide sets
    // it to zero because stopped routines never reach the decrement.
    ++m_waiting;
    // The first text passes straight through and raises waitCount to 1.2. OnFrame lowers waitCount
    // while `waited` grows, so a second text sent right after it gets its turn in about 0.6
    // seconds.
    for (float waited = 0; waited < waitCount; waited += Time::Delta())
        co_await NextFrame();
    --m_waiting;
    m_bUpdateMsg = true;
    waitCount += kTurnSeconds;
    m_fUpdateTime = -delay;
}

void Toast::OnFrame() {
    if (!m_bUpdateMsg)
        return;
    waitCount -= Time::Delta();
    m_fUpdateTime += Time::Delta();
    // With a delay of 2 the time starts at -2: three seconds at full alpha, then from 0.5 down to
    // 0 within half a second.
    m_MyPanel->look.alpha = m_fUpdateTime <= 1 ? 1 : std::max(0.f, 1.5f - m_fUpdateTime);
    if (m_MyPanel->look.alpha > 0)
        return;
    m_bUpdateMsg = false;
    m_lblMessage->SetText("");
    waitCount = 0;
    // Hiding would stop the routines of the texts that wait.
    Show(m_waiting > 0);
}

void KZPCtrlSystemMsg::ActiveMessage(const std::string& text) {
    if (text.empty())
        return;
    Show();
    StartRoutine(BeginActiveMessage(text), "BeginActiveMessage");
}

// The text is taken as a copy because the routine can outlive the caller's string.
Routine KZPCtrlSystemMsg::BeginActiveMessage(std::string text) {
    co_await WaitForTurn();
    // The chat gets the text when its turn comes, and only on screens that come after CreateClub
    // in the enum.
    if (!isNotice && KZPPanelManager::inst().GetCurPanel() > eKZPPanel::CreateClub)
        KZPCtrlManager::inst().AddSystemChatList(text);
    m_lblMessage->SetText(text);
    if (Tween* focus = Tween::Find(m_lblMessage->GetObject(), "Focus"))
        focus->Play();
}

void KZPCtrlSystemObtained::ActiveMessage(int itemID, const std::string& text) {
    if (text.empty())
        return;
    Show();
    StartRoutine(BeginActiveMessage(itemID, text), "BeginActiveMessage");
}

// The icon changes with the text, so that an item that waits does not lend its icon to the one shown.
Routine KZPCtrlSystemObtained::BeginActiveMessage(int itemID, std::string text) {
    co_await WaitForTurn();
    m_sprIcon->SetSprite(KZPDataManager::inst().GetItemDesc(itemID).szIconName);
    m_lblMessage->SetText(Format(KZPDataManager::GetString("label", "obtained"), text));
}

ENGINE_COMPONENT(Toast, KZPCtrl) {
    ENGINE_FIELDS(m_lblMessage, m_MyPanel, delay);
}

ENGINE_COMPONENT(KZPCtrlSystemMsg, Toast) {
    ENGINE_FIELDS(isNotice);
}

ENGINE_COMPONENT(KZPCtrlSystemObtained, Toast) {
    ENGINE_FIELDS(m_sprIcon);
}

} // namespace prxm2
