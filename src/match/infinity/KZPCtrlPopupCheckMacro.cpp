/*
 * Draws a number, collects the pad's digits as text and compares the two once enough digits are
 * in.
 */
#include "match/infinity/KZPCtrlPopupCheckMacro.h"

#include "core/KZPDataManager.h"
#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kLowest = 10;
constexpr int kHighest = 98;
constexpr size_t kDigits = 2;

} // namespace

void KZPCtrlPopupCheckMacro::SetPopup() {
    OpenPopup();
    // The upper end is left out, so the + 1 lets 98 be drawn. Starting at 10 keeps the number at
    // two digits, the length at which the input is checked.
    m_iRandNumber = Engine::Randomness().Range(kLowest, kHighest + 1);
    m_lblText->SetText(Format("{0}", m_iRandNumber));
    m_input.clear();
    m_lblInput->SetText(m_input);
}

void KZPCtrlPopupCheckMacro::OnClickNumberPad(int index) {
    if (index == kClear) {
        m_input.clear();
        m_lblInput->SetText(m_input);
        return;
    }
    m_input += Format("{0}", index);
    m_lblInput->SetText(m_input);
    if (m_input.size() < kDigits)
        return;
    // Keys 4 and 2 make the text 42, which is compared as a number; after a miss the same number
    // stays to be typed.
    if (std::stoi(m_input) == m_iRandNumber) {
        KZPDataManager& data = KZPDataManager::inst();
        data.ClearCheckingMacroRecord();
        data.m_bMacroChecking = false;
        ClosePopup();
    } else {
        m_input.clear();
        m_lblInput->SetText(m_input);
    }
}

ENGINE_COMPONENT(KZPCtrlPopupCheckMacro, KZPCtrl) {
    ENGINE_FIELDS(m_lblText, m_lblInput);
    ENGINE_HANDLERS(OnClickNumberPad);
}

} // namespace prxm2
