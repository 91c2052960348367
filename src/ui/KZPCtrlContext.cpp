/*
 * Pops up a text beside an item icon and hides it again after kShownSeconds. SetContextActive
 * shows the bubble and restarts the timer routine before it sets text and place; OnActiveContext
 * does the hiding.
 */
#include "ui/KZPCtrlContext.h"

#include "core/KZPColorManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlItemIcon.h"

namespace prxm2 {
namespace {

constexpr float kShownSeconds = 1;
constexpr float kClearance = 8;

/// The centre for a bubble of that size: above the source, or below it where there is no room.
Vec2 PlaceBeside(const Rect& source, Vec2 size) {
    // Half the bubble plus the gap: a size of 200 by 40 gives a reach of 108 by 28. The source
    // must then start at 56 or lower down for the bubble to go above it.
    const Vec2 reach = size / 2.f + kClearance;
    const bool fitsAbove = source.min.y >= 2 * reach.y;
    return {std::max(reach.x, std::min(source.Center().x, Canvas::GetSize().x - reach.x)),
            fitsAbove ? source.min.y - reach.y : source.max.y + reach.y};
}

} // namespace

void KZPCtrlContext::SetContextActive(const Object& source, const std::string& text) {
    Show();
    // A timer left from an earlier call would hide the new text too soon.
    StopRoutines("OnActiveContext");
    StartRoutine(OnActiveContext(), "OnActiveContext");
    if (!source.Get<KZPCtrlItemIcon>())
        return;
    m_lblText->SetText(KZPColorManager::inst().SetColor(eCLR::item, text));
    MoveCenterTo(GetObject(), PlaceBeside(CanvasRect(source), SizeOf(GetObject())));
}

Routine KZPCtrlContext::OnActiveContext() {
    co_await Seconds(kShownSeconds);
    Hide();
}

ENGINE_COMPONENT(KZPCtrlContext, KZPCtrl) {
    ENGINE_FIELDS(m_lblText);
}

} // namespace prxm2
