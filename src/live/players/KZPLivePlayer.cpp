/*
 * Keeps one player's place on the pitch in step with his engine record and dresses his model.
 * SetTeamInfo, SetBaseInfo and SetModel prepare him; after that OnFixedStep reads the record into
 * m_pData, and Move, Turn, the animator and the minimap all work from that copy. Dressing runs
 * apart from this as a routine spread over several frames, in which the model may vanish, and
 * m_iDressedLicence tells whether it ran to its end.
 */
#include "live/players/KZPLivePlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/hud/KZPHUDDisplay.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/match/KZPLiveState.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/players/KitDressing.h"
#include "live/players/PitchPieces.h"
#include "live/players/PlayerLook.h"
#include "live/players/Smoothing.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLivePlayer, Component) {
    ENGINE_FIELDS(m_kModel2D, m_kShadow);
}

namespace {

// SetCustume starts the look routine under this name, and SetCustume and OnHide stop it by the
// same name.
constexpr const char* kLookRoutine = "_SetCustume";

/// The levels of detail that the character system steps through when a model is first dressed.
constexpr float kFirstLODSteps[] = {1, 0.25f, 0.125f, 0};

// An index outside the list, such as the team -1 of a player not yet set up, gives the fallback.
template <typename T>
T PickOr(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
}

void Tint(Object& object, Color color) {
    if (MeshRenderer* mesh = object.Get<MeshRenderer>())
        mesh->material.baseColor = color;
}

// Reads a leading number, so "12a" gives 12; text that is empty, has no number or is too large for
// an int gives 0.
int AsNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void KZPLivePlayer::OnCreate() {
    if (m_kModel2D && m_kShadow)
        DressMarker(*m_kModel2D, *m_kShadow);
}

// A name tag found earlier is kept, while the model and its animator are let go until SetModel
// brings new ones.
void KZPLivePlayer::Initial() {
    if (!mHUD)
        mHUD = GetObject().Get<KZPHUDDisplay>();
    SetModel(nullptr);
}

void KZPLivePlayer::SetEnable(bool enable) {
    if (mModel)
        mModel->GetObject().Show(enable);
    // Only places 0 to 10 of a side show a name tag; the -1 of a player without a place fails the
    // test too.
    if (mHUD)
        mHUD->SetHUDEnable(enable && m_iIndexInTeam >= 0 && m_iIndexInTeam <= 10);
    GetObject().Show(enable);
}

// Splits a match index into side and place, 18 to a side: index 20 gives team 1, place 2. It must
// run before SetBaseInfo, which uses the team, the place and the role for the object's name and
// the tag.
void KZPLivePlayer::SetTeamInfo(int index, int /*teamIndex*/, eKZPRolePos role, const std::string& uniform) {
    m_iIndex = index;
    m_iTeam = index > 17 ? 1 : 0;
    m_iIndexInTeam = index % 18;
    m_eRolePos = role;
    m_iUniformID = uniform;
}

void KZPLivePlayer::SetBaseInfo(int playerID, int licence, const std::string& name, eKZPPosition position,
                                int backNumber) {
    m_iPlayerID = playerID;
    m_iLicence = licence;
    m_szName = name;
    m_ePosition = position;
    m_iBackNumber = backNumber;
    GetObject().SetName(fmt::format("{}.{}:[{}]{}", m_iTeam, m_iIndexInTeam, EnumName(position), name));
    if (mHUD) {
        mHUD->InitialHUD();
        mHUD->SetHUDText(name);
        mHUD->SetHUDEnable(m_iIndexInTeam <= 10);
        mHUD->SetPositionColor(position);
        mHUD->SetRoleIcon(m_eRolePos);
    }
    // The goals, assists and appearance stay: a squad change during play sets every player up again, and
    // the manager gives each his own figures back by player id.
}

void KZPLivePlayer::ResetMatchFigures() {
    isPlayed = false;
    m_iGoals = 0;
    m_iAssists = 0;
}

// Null forgets both model and animator, which stops OnFixedStep from doing anything. A model that
// already has an animator keeps it, and it is tied to this player.
void KZPLivePlayer::SetModel(KZPM3DModel* model) {
    mModel = model;
    mLiveAnimator = nullptr;
    if (!model)
        return;
    mLiveAnimator = model->GetObject().GetOrAdd<KZPLiveAnimator>();
    mLiveAnimator->SetPlayer(*this);
}

void KZPLivePlayer::SetView(eLiveCamMode mode) {
    const bool top = mode == eLiveCamMode::Top;
    if (m_kModel2D)
        m_kModel2D->Show(top);
    // The test for an active object keeps a disabled player's model from reappearing when the
    // camera changes.
    if (mModel)
        mModel->GetObject().Show(!top && GetObject().IsActive());
    if (mHUD)
        mHUD->SetPivotTarget(top ? 1 : 0);
    if (m_kShadow)
        m_kShadow->Show(!top && !KZPDataManager::inst().m_bShadows);
}

int KZPLivePlayer::TableNumber() const {
    return KZPDataManager::inst().GetPlayer(m_iLicence).iNo;
}

void KZPLivePlayer::DressKitOnly(int number) {
    if (!mModel)
        return;
    sKitDressing kit = ChooseKit(m_iUniformID, m_ePosition, m_iBackNumber, TableNumber());
    // The caller's number replaces the one ChooseKit picked. The colour kept below reaches the
    // minimap through Highlight.
    kit.iNumber = number;
    m_clrUniform = DressKit(*mModel, kit);
    mModel->MakeDirty();
}

Routine KZPLivePlayer::SetUniform() {
    DressKitOnly(m_iBackNumber != 0 ? m_iBackNumber : TableNumber());
    co_return;
}

Routine KZPLivePlayer::SetCustume() {
    // Without this stop, two look routines could run interleaved on the same model.
    StopRoutines(kLookRoutine);
    co_await StartRoutine(DressLook(), kLookRoutine);
}

// Dresses the model in stages with a frame's wait between them. The local reference stays on the
// model it began with, and it is tested after every wait because the model may be gone by then.
// The licence is zeroed first, so a routine that is stopped or gives up leaves 0.
Routine KZPLivePlayer::DressLook() {
    m_iDressedLicence = 0;
    const Ref<KZPM3DModel> model = mModel;
    if (!model)
        co_return;
    const KZPDataManager& data = KZPDataManager::inst();
    // A copy: the tables outlive a routine, but a reply may reload them between its steps.
    const sDataPlayerCustomize look = LookOf(m_iLicence);
    // The loop further down skips morphs of value 0, so those of an earlier look would stay
    // without this reset.
    model->ResetAllMorphs();

    model->SetVisibleClothingAll(true);
    // Comes after the call that shows all clothing, which would otherwise bring the gloves back on
    // outfield players.
    model->SetVisibleClothing("LSGloves", IsGoalkeeper());
    co_await NextFrame();
    if (!model)
        co_return;

    model->SetVisibleHair(look.szHairName);
    model->SetHairColor(Utils::HexToColor(look.szHairOpt));
    model->SetHairParamGloss(look.fHairOpt2);
    model->SetHairParamCutOff(look.fHairOpt3);
    // A look row may name a skin or mask that was never drawn; he keeps the one he has.
    if (const int skin = AsNumber(look.szBodyType); skin >= 0)
        model->SetSkinMaterial(skin);
    model->SetSkinColor(Utils::HexToColor(look.szBodyOpt));
    if (const int etc = AsNumber(look.szEtc); etc >= 0)
        model->SetEtcMaterial(etc);
    // The same rule as a kit change, so that a second match does not change his number.
    DressKitOnly(m_iBackNumber != 0 ? m_iBackNumber : TableNumber());
    for (int i = 0; i < static_cast<int>(look.afMorphData.size()); ++i) {
        const float value = look.afMorphData[i];
        if (value != 0 && data.GetMorphInfo(i).szCategory1 != "Head")
            model->SetMorphValue(value, i);
    }
    co_await NextFrame();
    if (!model)
        co_return;

    // A model whose level is still -1 is led through 1, 0.25, 0.125 and 0, one frame each;
    // otherwise it is enough to mark it dirty.
    if (model->activeLOD == -1) {
        for (const float level : kFirstLODSteps) {
            if (model->mManager)
                model->mManager->SetLODValue(level);
            co_await NextFrame();
            if (!model)
                co_return;
        }
    } else {
        model->MakeDirty();
    }
    const KZPColorManager& colors = KZPColorManager::inst();
    // The marker's first child takes the team's colour, and that child's "Position" object the
    // colour of his position.
    if (m_kModel2D && m_kModel2D->ChildCount() > 0) {
        Object& side = m_kModel2D->Child(0);
        Tint(side, PickOr(colors.m2DTeamColors, m_iTeam, Color{}));
        if (Object* position = side.FindChild("Position"))
            Tint(*position, PickOr(colors.m_PositionColor, Index(m_ePosition), Color{}));
    }
    m_iDressedLicence = m_iLicence;
}

// Index 0 never counts as the holder, even when iBallPlayer is 0.
bool KZPLivePlayer::IsBallHolder() const {
    return KZPLiveState::inst().m_State.iBallPlayer == m_iIndex && m_iIndex != 0;
}

// The record is settled first, because everything after it reads m_pData. Before kick-off it is
// still fetched, so he takes his current place, but its animation is overwritten with idle.
void KZPLivePlayer::OnFixedStep() {
    KZPLiveManager& live = KZPLiveManager::inst();
    if (!live.m_bIsEnable || !mModel || m_iIndex < 0)
        return;
    const KZPLiveState& state = KZPLiveState::inst();
    const ePlayState mode = state.m_eCurPlayMode;
    if (mode == ePlayState::GameOver) {
        // The last record stays: he stands where the whistle found him.
        m_pData.eAnimState = eAnimStateType::NOTTING;
        m_pData.eAnimMove = eAnimMoveType::IDLE;
        if (mLiveAnimator)
            mLiveAnimator->InitState();
        // Releasing the lock lets Turn follow the record again; a lock still held at the whistle
        // would otherwise freeze his facing.
        m_bIsForceRot = false;
    } else {
        KZPLiveMarshalling::Interface_GetPRData(m_iIndex, m_pData);
        if (mode == ePlayState::BeforeKickOff) {
            m_pData.eAnimState = eAnimStateType::NOTTING;
            m_pData.eAnimMove = eAnimMoveType::IDLE;
            m_bIsForceRot = false;
        }
    }

    const float dt = Time::Delta();
    Move(dt);
    Turn(dt);
    if (KZPLiveMinimap* minimap = live.mMinimap.Get())
        minimap->SetPlayerPos(m_iIndex, m_pData.kPos.x, m_pData.kPos.y, m_pData.kPos.z);

    if (mLiveAnimator) {
        mLiveAnimator->UpdateController(m_pData);
        if (mode != ePlayState::GameOver && mode != ePlayState::Celemony)
            mLiveAnimator->SetLookAtBall(live.mBall ? &live.mBall->GetObject() : nullptr, 0.01f);
    }
    mModel->UpdateLOD(KZPLiveCameraManager::m_curCamera.Get());
    Highlight();
    // Reached only with the match enabled, a model and a valid index, so a player without a model
    // never counts as having played.
    isPlayed = true;
    if (KZPDataManager::inst().Build_IsDevelopMode)
        ShowHeading();
}

void KZPLivePlayer::ShowHeading() const {
    // The engine's places are in the space of the live scene, which holds the players.
    const Object& own = GetObject();
    const glm::mat4 toWorld = own.Parent() ? ToWorld(*own.Parent()) : glm::mat4(1);
    constexpr Color kHolder{1, 1, 0, 1};
    constexpr Color kOthers{0, 1, 1, 1};
    DebugLines::Line(Vec3(ToWorld(own)[3]), Vec3(toWorld * glm::vec4(m_pData.kTargetPos, 1)),
                     IsBallHolder() ? kHolder : kOthers);
}

void KZPLivePlayer::Move(float dt) {
    const bool keeperInPlay = IsGoalkeeper() && KZPLiveState::inst().m_eCurPlayMode == ePlayState::PlayIng;
    // With a step of 0.02 s a goalkeeper in play covers 0.02 * 10 = 0.2 of the way and anybody
    // else all of it; the cap at 1 prevents overshooting on long steps.
    const float amount = std::min(dt * (keeperInPlay ? 10.f : 50.f), 1.f);
    Transform& own = GetObject().transform;
    own.position = space::Slerp(own.position, m_pData.kPos, amount);
    m_kCalcPos = own.position;
    Transform& body = mModel->GetObject().transform;
    // The model starts from the place just reached, not from its own, and goes a further step. At
    // an amount of 0.2 it is 0.2 + 0.8 * 0.2 = 36% of the way, ahead of this object's 20%.
    body.position = space::Slerp(own.position, m_pData.kPos, amount);
}

void KZPLivePlayer::Turn(float dt) {
    // The rotation is smoothed twice per step: the flat marker takes the value after the first
    // pass, the model the one after the second. While the lock holds, m_kCalcRot stands still and
    // both are given it again.
    if (!m_bIsForceRot) {
        const bool keeperInPlay =
            IsGoalkeeper() && KZPLiveState::inst().m_eCurPlayMode == ePlayState::PlayIng;
        const float amount = std::min(dt * (keeperInPlay ? 2.f : 10.f), 1.f);
        const Quat target = FromEngine(m_pData.kQuternion);
        m_kCalcRot = space::Slerp(m_kCalcRot, target, amount);
        if (m_kModel2D)
            m_kModel2D->transform.rotation = m_kCalcRot;
        m_kCalcRot = space::Slerp(m_kCalcRot, target, amount);
    } else if (m_kModel2D) {
        m_kModel2D->transform.rotation = m_kCalcRot;
    }
    mModel->GetObject().transform.rotation = m_kCalcRot;
}

void KZPLivePlayer::Highlight() {
    KZPLiveManager& live = KZPLiveManager::inst();
    KZPLiveMinimap* minimap = live.mMinimap.Get();
    // Zero alpha means no highlight, and the tag's text then falls back to white.
    Color highlight{0, 0, 0, 0};
    if (IsBallHolder()) {
        if (KZPLiveState::inst().m_eCurPlayMode != ePlayState::GameOver)
            highlight = PickOr(KZPColorManager::inst().NameColorFocus, m_iTeam, Color{});
        if (minimap)
            minimap->SetLineColor(m_iIndex, Color{1, 1, 1, 1});
    }
    if (mHUD) {
        mHUD->SetFocusColor(highlight);
        mHUD->SetHUDColor(highlight.a > 0 ? highlight : Color{1, 1, 1, 1});
    }
    // Sent on every step, so a new kit's colour shows on the minimap without a call from the
    // dressing code.
    if (minimap)
        minimap->SetCenterColor(m_iIndex, m_clrUniform);
}

// A look cut short here leaves m_iDressedLicence at 0, so it does not pass for a finished one.
void KZPLivePlayer::OnHide() {
    StopRoutines(kLookRoutine);
}

} // namespace prxm2
