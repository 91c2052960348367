/*
 * Sets opacities in each frame to hint at where a list stands. The cover lights up at an end and
 * fades away, while the marker follows the scroll bar's value.
 */
#include "ui/ScrollHints.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr float kCoverFade = 0.05f; ///< in each frame
constexpr float kWholeThumb = 0.99f;

} // namespace

void KZPCtrlScrollCover::OnFrame() {
    KZPCtrl::OnFrame();
    float& upper = m_sprCoverUpper->color.a;
    float& lower = m_sprCoverLower->color.a;
    upper = std::max(upper - kCoverFade, 0.f);
    lower = std::max(lower - kCoverFade, 0.f);
    // Nothing is lit until both covers have faded out. At 0.05 a frame, a flash takes about 20
    // frames.
    if (!m_scroll->HasSprung() || !m_scroll->IsVertical() || upper > 0 || lower > 0)
        return;
    upper = m_scroll->Position() == 0 ? 1 : 0;
    lower = m_scroll->Position() == 1 ? 1 : 0;
}

void ScrollBarMarker::OnShow() {
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
    m_ctrlScrollbar->SetValue(0);
}

void ScrollBarMarker::OnFrame() {
    // At a value of 0.8 the marker of the lower side has an opacity of 0.2, and that of the upper
    // side 0.8.
    const float left = isDownSide ? 1 - m_ctrlScrollbar->Value() : m_ctrlScrollbar->Value();
    // A thumb that fills almost the whole bar means that there is nothing to scroll to, so neither
    // side is marked.
    m_srpIcon->color.a = m_ctrlScrollbar->ThumbSize() > kWholeThumb ? 0 : left;
}

ENGINE_COMPONENT(KZPCtrlScrollCover, KZPCtrl) {
    ENGINE_FIELDS(m_sprCoverUpper, m_sprCoverLower);
}

ENGINE_COMPONENT(ScrollBarMarker, Component) {
    ENGINE_FIELDS(m_ctrlView, m_ctrlScrollbar, isDownSide);
}

} // namespace prxm2
