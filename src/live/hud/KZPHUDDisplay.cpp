#include "live/hud/KZPHUDDisplay.h"

#include "core/KZPColorManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr const char* kRoleLetters[] = {"C", "S", "P"}; // captain, striker, playmaker
constexpr float kBadgeAlpha = 0.8f;
constexpr float kOverHead = 2.05f; // metres over his feet: just clear of the tallest hair

template <typename Table>
Color ColorOf(const Table& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : kWhite;
}

struct HUDRootState {
    Ref<Object> root;
};

} // namespace

Ref<Object>& KZPHUDRoot::mRoot() {
    return RunState<HUDRootState>().root;
}

void KZPHUDRoot::OnCreate() {
    Object& root = GetObject().AddChild("HUDRoot", false);
    root.sense.touch = Touch::Ignore;
    mRoot() = root;
}

void KZPHUDDisplay::InitialHUD() {
    Object* root = KZPHUDRoot::mRoot().Get();
    if (!root) {
        SetEnabled(false);
        return;
    }
    if (bInitial)
        return;
    Object& tag = root->AddClone(*m_prefab);
    tag.Show();
    mText = tag.Require<KZPHUDText>();
    mTarget = tag.Add<KZPHUDFollowTarget>();
    mTarget->target = target;
    bInitial = true;
}

void KZPHUDDisplay::OnCreate() {
    // Layouts place nothing in 3D, so a player's template that names no point gets one over his head.
    if (target)
        return;
    Object& point = GetObject().AddChild("HUDPoint");
    point.transform.position = Vec3(0, kOverHead, 0);
    target = point;
}

KZPHUDText* KZPHUDDisplay::Tag() const {
    // The follower destroys the tag when its target or the live camera goes, and the player goes on calling.
    return bInitial ? mText.Get() : nullptr;
}

void KZPHUDDisplay::SetHUDText(const std::string& text) {
    if (KZPHUDText* tag = Tag())
        tag->m_lblText->SetText(text);
}

void KZPHUDDisplay::SetHUDEnable(bool enable) {
    if (KZPHUDText* tag = Tag())
        tag->Show(enable);
}

void KZPHUDDisplay::SetHUDColor(Color color) {
    if (KZPHUDText* tag = Tag())
        tag->m_lblText->color = color;
}

void KZPHUDDisplay::SetRoleIcon(eKZPRolePos role) {
    KZPHUDText* tag = Tag();
    if (!tag)
        return;
    const int index = static_cast<int>(role);
    const bool badged = index >= 0 && index < static_cast<int>(std::size(kRoleLetters));
    tag->m_sprRoleIcon->color = badged ? kWhite.WithAlpha(kBadgeAlpha) : kClear;
    tag->m_lblRole->SetText(badged ? kRoleLetters[index] : "");
    tag->m_lblRole->color = ColorOf(KZPColorManager::inst().m_RoleColor, index);
}

void KZPHUDDisplay::SetPositionColor(eKZPPosition position) {
    if (KZPHUDText* tag = Tag())
        tag->m_sprPosition->color =
            ColorOf(KZPColorManager::inst().m_PositionColor, static_cast<int>(position));
}

void KZPHUDDisplay::SetFocusColor(Color color) {
    KZPHUDText* tag = Tag();
    if (!tag)
        return;
    tag->m_sprFocus->color = color;
    // Where tags crowd, the one on the ball is read first.
    tag->GetObject().look.depth = color.a > 0 ? 1 : 0;
}

void KZPHUDDisplay::SetPivotTarget(int type) {
    if (Tag() && mTarget)
        mTarget->SetPivoitType(type);
}

ENGINE_COMPONENT(KZPHUDText, Component) {
    ENGINE_FIELDS(m_lblText, m_sprPosition, m_sprFocus, m_sprRoleIcon, m_lblRole);
}

ENGINE_COMPONENT(KZPHUDRoot, Component) {}

ENGINE_COMPONENT(KZPHUDDisplay, Component) {
    ENGINE_FIELDS(m_prefab, target);
}

} // namespace prxm2
