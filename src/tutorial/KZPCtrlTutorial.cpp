/*
 * Shows one step and keeps its pieces placed round the control it points at. SetEnable sets the
 * text, locks the buttons, arms the trigger and places everything. Follow then runs again on each
 * late frame, because the control may move, appear or vanish while the step is shown.
 * OnLabelAnimEnd unlocks the buttons, and hiding the step disarms the trigger, which is a
 * component on the control itself.
 */
#include "tutorial/KZPCtrlTutorial.h"

#include "core/KZPDataManager.h"
#include "core/local/KZPLocalLabel.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Paths.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "tutorial/Spotlight.h"

namespace prxm2 {
namespace {

/// Room left round the control inside its frame.
constexpr float kHoleMargin = 6;

/// Blockers that must not be seen still take touches.
constexpr Color kUnseen{0, 0, 0, 0.003f};

/// Gives the object the size of the rectangle and puts it there, whichever way its parents mirror.
void PlaceOnCanvas(Object& object, const Rect& rect) {
    // A piece with no room on its side of the hole could come out negative, and shrinks to nothing
    // instead.
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    const Box& box = object.GetBox();
    // This runs for each piece on each late frame, so the box is edited only when the size has
    // changed.
    const bool sized = box.size[kX].unit == Length::Unit::Fixed && box.size[kY].unit == Length::Unit::Fixed &&
                       box.size[kX].value == size.x && box.size[kY].value == size.y;
    if (!sized)
        object.EditBox().size = {Length(size.x), Length(size.y)};
    MoveCenterTo(object, rect.Center());
}

void PlaceAround(Object* root, const std::array<Rect, 4>& pieces) {
    if (!root)
        return;
    // Pieces go to the children by position, so the children's order in the layout matters. A root
    // with fewer than four is allowed, and later children are left alone.
    for (int index = 0; index < std::min(root->ChildCount(), 4); ++index)
        PlaceOnCanvas(root->Child(index), pieces[index]);
}

/// The blockers' fifth piece, which covers the hole itself, or nothing.
void PlaceLid(Object* root, const std::optional<Rect>& hole, bool covers) {
    // The lid gets the default rectangle when there is no hole, or when touches are to reach the
    // control.
    if (root && root->ChildCount() > 4)
        PlaceOnCanvas(root->Child(4), hole && covers ? *hole : Rect());
}

} // namespace

void KZPCtrlTutorial::OnCreate() {
    if (m_objClickNext)
        m_objClickNext->Hide();
}

void KZPCtrlTutorial::SetEnable(bool bEnable) {
    // Only a step that was hidden starts its clock, so enabling it again does not put off its end.
    // Shown at 10 with a timeout of 5, it ends at 15.
    if (!GetObject().IsShown() && bEnable)
        m_fStartTime = Time::Now();
    if (m_lblText) {
        m_lblText->GetObject().Hide();
        // The object's name is also the key of its text, so renaming the object needs the same
        // change in the "tutorial" strings.
        m_lblText->SetText(KZPDataManager::GetString("tutorial", GetObject().Name()));
        m_lblText->GetObject().Show(bEnable);
    }
    GetObject().Show(bEnable);
    if (m_lblText) {
        if (auto* local = m_lblText->GetObject().Get<KZPLocalLabel>())
            local->UpdateAlignRight(true);
    }
    if (!bEnable)
        return;
    Prepare();
    Arm(true);
    // Places the pieces now, without waiting for the next late frame.
    Follow();
}

// Locks the step until OnLabelAnimEnd, so that its text cannot be skipped by a tap while it is
// typed out.
void KZPCtrlTutorial::Prepare() {
    for (const Ref<Button>& button : {m_btnNext, m_btnSkip}) {
        if (button)
            button->SetEnabled(false);
    }
    if (m_objClickNext)
        m_objClickNext->Hide();
    // Only a Basic step dims the screen. For the others the blockers lose their colour but still
    // block.
    if (m_eType != eCtrlTutorialType::Basic && m_rootCollider) {
        for (Graphic* blocker : m_rootCollider->GetAllBelow<Graphic>(true))
            blocker->color = kUnseen;
    }
}

void KZPCtrlTutorial::OnLabelAnimEnd() {
    for (const Ref<Button>& button : {m_btnNext, m_btnSkip}) {
        if (button)
            button->SetEnabled(true);
    }
    // A Timeout step moves on by its clock, so it gets no tap area.
    if (m_objClickNext && m_eType != eCtrlTutorialType::Timeout)
        m_objClickNext->Show();
}

// A control from 100 to 200 gives a hole from 94 to 206, cut off at the canvas edge. One that lies
// wholly outside the canvas counts as absent.
std::optional<Rect> KZPCtrlTutorial::TargetRect() const {
    if (m_strTarget.empty())
        return std::nullopt;
    const std::vector<Object*> found = FindShown(m_strTarget);
    if (found.empty())
        return std::nullopt;
    const Rect rect = CanvasRect(*found.front()).Grown(kHoleMargin).Intersection(Canvas::Bounds());
    return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

void KZPCtrlTutorial::Follow() {
    if (!GetObject().IsShown())
        return;
    const std::optional<Rect> hole = TargetRect();
    const std::array<Rect, 4> pieces = AroundHole(Canvas::Bounds(), hole);
    PlaceAround(m_rootCollider.Get(), pieces);
    PlaceLid(m_rootCollider.Get(), hole, !m_bPassTouches);
    PlaceAround(m_objClickNext.Get(), pieces);
    if (m_sprHighlight) {
        m_sprHighlight->Show(hole.has_value());
        if (hole)
            PlaceOnCanvas(*m_sprHighlight, *hole);
    }
    if (m_trmBubble)
        MoveCenterTo(*m_trmBubble, BesideHole(Canvas::Bounds(), hole, SizeOf(*m_trmBubble)).Center());
    // The control may first appear after the step does, or be destroyed and made again, which
    // empties m_armed. Arming is therefore tried until it succeeds.
    if (hole && !m_armed)
        Arm(true);
}

void KZPCtrlTutorial::Arm(bool armed) {
    if (!armed || m_strTrigger.empty()) {
        // The component is disabled and stays on the control, where a later step finds it again
        // through GetOrAdd.
        if (m_armed)
            m_armed->SetEnabled(false);
        m_armed = nullptr;
        return;
    }
    const auto trigger = EnumFromName<KZPCtrlTutorialAddStep::Trigger>(m_strTrigger);
    // Takes the first match, as TargetRect does, so the hole and the trigger belong to the same
    // control.
    const std::vector<Object*> found = FindShown(m_strTarget);
    if (!trigger || found.empty())
        return;
    auto& addStep = found.front()->GetOrAdd<KZPCtrlTutorialAddStep>();
    // Set each time, since a component left by an earlier step may still hold that step's trigger.
    addStep.trigger = *trigger;
    addStep.SetEnabled(true);
    m_armed = &addStep;
}

ENGINE_COMPONENT(KZPCtrlTutorial, KZPCtrl) {
    ENGINE_FIELDS(m_eActivePanel, m_eType, m_lblText, m_btnNext, m_btnSkip, m_objClickNext, m_rootCollider,
                  m_fTimeOut, m_strTarget, m_strTrigger, m_bPassTouches, m_sprHighlight, m_trmBubble);
    ENGINE_HANDLERS(OnLabelAnimEnd);
}

} // namespace prxm2
