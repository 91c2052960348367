#include "live/hud/KZPHUDDisplay.h"

#include "core/KZPColorManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr const char* kRoleLetters[] = {"C", "S", "P"}; // captain, striker, playmaker
constexpr float kBadgeAlpha = 0.8f;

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

void KZPHUDDisplay::SetHUDText(const std::string& text) {
    if (bInitial)
        mText->m_lblText->SetText(text);
}

void KZPHUDDisplay::SetHUDEnable(bool enable) {
    if (bInitial)
        mText->Show(enable);
}

void KZPHUDDisplay::SetHUDColor(Color color) {
    if (bInitial)
        mText->m_lblText->color = color;
}

void KZPHUDDisplay::SetRoleIcon(eKZPRolePos role) {
    if (!bInitial)
        return;
    const int index = static_cast<int>(role);
    const bool badged = index >= 0 && index < static_cast<int>(std::size(kRoleLetters));
    mText->m_sprRoleIcon->color = badged ? kWhite.WithAlpha(kBadgeAlpha) : kClear;
    mText->m_lblRole->SetText(badged ? kRoleLetters[index] : "");
    mText->m_lblRole->color = ColorOf(KZPColorManager::inst().m_RoleColor, index);
}

void KZPHUDDisplay::SetPositionColor(eKZPPosition position) {
    if (bInitial)
        mText->m_sprPosition->color =
            ColorOf(KZPColorManager::inst().m_PositionColor, static_cast<int>(position));
}

void KZPHUDDisplay::SetFocusColor(Color color) {
    if (bInitial)
        mText->m_sprFocus->color = color;
}

void KZPHUDDisplay::SetPivotTarget(int type) {
    if (bInitial)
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
