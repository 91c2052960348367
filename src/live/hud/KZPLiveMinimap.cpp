/*
 * Clones a dot per player from one template, then moves dots and ball as pitch positions arrive.
 * OnCreate has to come first: it fills the list and finishes m_scaler, which ToMap needs. A
 * player's index alone decides his dot and, through SideOf, his side's colour.
 */
#include "live/hud/KZPLiveMinimap.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "live/KZPLiveManager.h"

namespace prxm2 {
namespace {

int SideOf(int index) {
    return index >= KZPLiveMinimap::kPerSide ? 1 : 0;
}

void MoveTo(Object& dot, Vec2 place) {
    dot.transform.position = Vec3(place, 0);
}

} // namespace

void KZPLiveMinimap::OnCreate() {
    m_sprPlayerPlayer->Hide();
    // Scaled in place, so this may run only once: 3 at a scale of 0.5 becomes 1.5, and x = 10 then
    // lands at -15.
    m_scaler *= GetObject().transform.scale.x;
    Object& root = m_sprPlayerPlayer->GetObject().Parent()->AddChild("_minimapPlayers");
    mInstanceRoot = root;
    m_listPlayer.clear();
    for (int index = 0; index < kPlayers; ++index) {
        Object& dot = root.AddClone(m_sprPlayerPlayer->GetObject());
        dot.SetName(std::to_string(index));
        // Starters lead each side's block: 10 and 28 (28 % 18 = 10) show, 11 and 29 stay hidden.
        dot.Show(index % kPerSide < kStarters);
        m_listPlayer.emplace_back(dot.Require<Sprite>());
    }
    // The ball rolls over the players.
    if (m_sprBallPref)
        m_sprBallPref->SetParent(root);
}

Sprite* KZPLiveMinimap::Dot(int index) const {
    // Null for a hidden map or an index out of range turns the setters that use it into no-ops.
    if (!IsShown() || index < 0 || index >= static_cast<int>(m_listPlayer.size()))
        return nullptr;
    return m_listPlayer[index].Get();
}

void KZPLiveMinimap::InitMinimap() {
    m_lineColor = {kBlack, kBlack};
    // Goes round Dot, so the colours are set even while the map is hidden.
    for (int index = 0; index < static_cast<int>(m_listPlayer.size()); ++index)
        m_listPlayer[index]->color = m_lineColor[SideOf(index)];
}

void KZPLiveMinimap::SetPlayerPos(int index, float x, float /*y*/, float z) {
    if (Sprite* dot = Dot(index)) {
        MoveTo(dot->GetObject(), ToMap(x, z));
        // Repaints at every move, so a colour from SetLineColor lasts until the dot's next
        // position.
        dot->color = m_lineColor[SideOf(index)];
    }
}

void KZPLiveMinimap::SetBallPos(float x, float /*y*/, float z) {
    if (IsShown() && m_sprBallPref)
        MoveTo(*m_sprBallPref, ToMap(x, z));
}

void KZPLiveMinimap::SetLineColor(int index, Color color) {
    if (Sprite* dot = Dot(index))
        dot->color = color;
}

void KZPLiveMinimap::SetCenterColor(int index, Color color) {
    if (Sprite* dot = Dot(index); dot && dot->GetObject().ChildCount() > 0) {
        if (auto* center = dot->GetObject().Child(0).Get<Sprite>())
            center->color = color;
    }
}

KZPLiveMinimap* KZPLiveMinimap::OfLiveScene() {
    // The live scene has one map, which the manager takes unless the scene named it.
    Ref<KZPLiveMinimap>& minimap = KZPLiveManager::inst().mMinimap;
    // The reference stores the find in the manager, so later calls skip the search.
    if (!minimap)
        minimap = World::Find<KZPLiveMinimap>();
    return minimap.Get();
}

ENGINE_COMPONENT(KZPLiveMinimap, Component) {
    ENGINE_FIELDS(m_sprPlayerPlayer, m_sprBallPref, m_scaler);
}

} // namespace prxm2
