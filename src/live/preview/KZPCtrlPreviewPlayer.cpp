/*
 * Dresses the shared preview model in the look and kit asked for and films it into a picture.
 * ReadyPlayer and ReadyUniform store the request, take the model and write the wanted licence and
 * kit into the shared state; Restart then runs StartCustomizing, which changes the look only if
 * another licence is worn, puts on the kit and brings the picture back. OnShow must set up the
 * camera and the main licences before it repeats a stored request, as that path reads both. Drags
 * and the smile work beside this, without a new dressing.
 */
#include "live/preview/KZPCtrlPreviewPlayer.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Picture.h"
#include "growth/kit/KZPUniformManager.h"
#include "live/KZPLiveManager.h"
#include "live/model/FootballerMesh.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/players/KitDressing.h"
#include "live/players/PlayerLook.h"
#include "live/preview/PreviewStudio.h"
#include "live/stadium/KZPLiveLight.h"

namespace prxm2 {
namespace {

constexpr float kLookAtCamera = 0.09f;
constexpr float kDegreesPerUnit = 0.5f;
constexpr const char* kGloves = "LSGloves";
constexpr std::string_view kCustomizing = "StartCustomizing";
constexpr std::string_view kEmotion = "SetEmotion";

/// A table index from a look's text; none for text that is no number or lies outside the table.
template <typename Table>
std::optional<int> IndexInto(const Table& table, std::string_view text) {
    // For a table of four entries, "3" gives 3, while "4", "-1" and "abc" give none, and the
    // caller then leaves that material as it is.
    const std::optional<int> index = TryParseInt(text);
    if (!index || *index < 0 || *index >= std::ssize(table))
        return std::nullopt;
    return index;
}

// The material indices are not compared: Kit() derives them from the uniform ID, so an equal ID
// covers them.
bool SameKit(const sKitDressing& worn, int uniformID, int number, bool keeper) {
    return worn.iUniformID == uniformID && worn.iNumber == number && worn.bGoalkeeper == keeper;
}

void ShowIf(Object* object, bool show) {
    if (object)
        object->Show(show);
}

} // namespace

KZPCtrlPreviewPlayer::sShared& KZPCtrlPreviewPlayer::Shared() {
    return RunState<sShared>();
}

void KZPCtrlPreviewPlayer::OnShow() {
    // No refresh is reserved here: the picture appears once a player or a kit is ready.
    ShowIf(m_texPicture ? &m_texPicture->GetObject() : nullptr, false);
    ShowIf(m_sprLoading.Get(), false);
    ShowIf(m_ctrlDetailCard ? &m_ctrlDetailCard->GetObject() : nullptr, false);
    Object* camera = KZPLiveManager::inst().GetPreviewCamera();
    m_camRenderTex = camera ? &PreviewStudio::SetUpCamera(*camera) : nullptr;
    if (m_camRenderTex) {
        m_camRenderTex->Show();
        if (m_texPicture)
            m_texPicture->surface = m_camRenderTex->Target();
    }
    ComputeMainLicences();
    // Worked from a copy, because both calls assign m_asked anew.
    if (const std::optional<sAsked> asked = m_asked)
        asked->bUniform ? ReadyUniform(asked->iUniformID, asked->ePos)
                        : ReadyPlayer(asked->iLicence, asked->iBackNo);
}

void KZPCtrlPreviewPlayer::OnHide() {
    // The routine is stopped before the smile is cleared, so that it cannot set another weight
    // afterwards.
    StopRoutines(kEmotion);
    ClearSmile();
    if (KZPDataManager::inst().bQuit)
        return;
    if (mModel)
        mModel->Hide();
    if (m_camRenderTex)
        m_camRenderTex->Hide();
}

void KZPCtrlPreviewPlayer::OnFixedStep() {
    if (!mModel || !m_camRenderTex)
        return;
    // The camera's object is passed in the ball's place, which makes him look towards the viewer.
    if (auto* animator = mModel->GetObject().Get<KZPLiveAnimator>())
        animator->SetLookAtBall(&m_camRenderTex->GetObject(), kLookAtCamera);
}

void KZPCtrlPreviewPlayer::UpdateControl() {
    // The model is shared, so another preview's OnHide may have hidden it; each call here brings
    // it back.
    if (mModel)
        mModel->Show();
}

void KZPCtrlPreviewPlayer::ComputeMainLicences() {
    const KZPClubManager& club = KZPClubManager::inst();
    const KZPSquadPresets& presets = KZPSquadPresets::inst();
    std::array<int, 3> slot{}; // goalkeeper, captain, play-maker
    for (const int index : KZPCardManager::inst().m_listSorted) {
        // The sorted list holds indices into the player list; one outside it is skipped, since the
        // player is dereferenced at once.
        if (index < 0 || index >= club.m_cMyPlayerList->nCount())
            continue;
        const CPlayer& player = *club.GetPlayerbyIndex(index);
        const int id = player.Int(eKZPMSGPlayer::ID);
        const int licence = player.Int(eKZPMSGPlayer::License);
        // Formation and role are tested apart because one player can hold both: a goalkeeper who
        // is also captain fills slots 0 and 1.
        if (presets.GetSquadFormation(id) == static_cast<int>(eKZPFormation::GK))
            slot[0] = licence;
        const eKZPRolePos role = club.GetMyPlayerRollPos(id);
        if (role == eKZPRolePos::Captain)
            slot[1] = licence;
        else if (role == eKZPRolePos::PlayMaker)
            slot[2] = licence;
    }
    // With goalkeeper 7, captain 7 and play-maker 9 this gives {7, 9}; with captain 8 it gives {7,
    // 8}. A slot nobody fills stays 0.
    m_iMainLicense = {slot[0], slot[1] == slot[0] ? slot[2] : slot[1]};
}

void KZPCtrlPreviewPlayer::TakeModel() {
    Object* turntable = m_camRenderTex ? m_camRenderTex->GetObject().Parent() : nullptr;
    // Taking the model drops any turn left by earlier drags, so he is seen from the front again.
    if (turntable)
        turntable->transform.rotation = Quat(1, 0, 0, 0);
    mModel = KZPLiveManager::inst().GetPreviewPlayer(0);
    // Not an error: the model may not exist yet, and StartCustomizing calls this again once it
    // does.
    if (!mModel)
        return;
    PreviewStudio::SetUpModel(*mModel);
    if (turntable)
        PreviewStudio::PlaceTurntable(*turntable, *mModel);
    // Must follow the turntable's reset and placing, since the light is positioned relative to it.
    TurnLight();
    // Asked for on a page not shown, he waits hidden: a model shown is posed every frame, seen or not.
    if (GetObject().IsShown())
        mModel->Show();
}

void KZPCtrlPreviewPlayer::ReadyPlayer(int license, int backNumber) {
    // Stored before any early return, so that the next showing repeats this request whatever
    // happens to it now.
    m_asked = sAsked{.iLicence = license, .iBackNo = backNumber};
    TakeModel();
    sShared& shared = Shared();
    const sDataPlayer& row = KZPDataManager::inst().GetPlayer(license);
    const bool keeper = row.iPosition == static_cast<int>(eKZPPosition::GK);
    const int uniformID = KZPClubManager::inst().GetUniformID(keeper ? eUniformPos::GK : eUniformPos::Home);
    // A back number of 0 means his own: asked with 0, a player whose row says 10 wears 10.
    const int number = backNumber != 0 ? backNumber : row.iNo;
    // His look is on, but a kit tried on him since, or another card of his with its own number, is not his.
    const bool dressed =
        license == shared.dressedLicence && SameKit(shared.dressedKit, uniformID, number, keeper);
    // He already stands there fully dressed, so only the loading display is cleared. While a
    // dressing is under way the shortcut is not taken and the work starts over.
    if (license == shared.mLicence && dressed && !bLoading) {
        LoadingEnd();
        return;
    }
    if (license == 0)
        return;

    shared.mOldLicence = std::exchange(shared.mLicence, license);
    m_isGK = keeper;
    m_iBackNo = number;
    shared.mOldUniformID = std::exchange(shared.mUniformID, uniformID);
    Restart();
}

// There is no shortcut here as in ReadyPlayer, but StartCustomizing skips the look if this licence
// is already worn, and then only the kit is put on again.
void KZPCtrlPreviewPlayer::ReadyUniform(int uniformID, eUniformPos ePos) {
    m_asked = sAsked{.bUniform = true, .iUniformID = uniformID, .ePos = ePos};
    TakeModel();
    sShared& shared = Shared();
    const int licence = m_iMainLicense[1] != 0 ? m_iMainLicense[1] : kStandInLicence;
    shared.mOldLicence = std::exchange(shared.mLicence, licence);
    m_iBackNo = KZPDataManager::inst().GetPlayer(licence).iNo;
    m_isGK = ePos == eUniformPos::GK;
    shared.mOldUniformID = std::exchange(shared.mUniformID, uniformID);
    Restart();
}

void KZPCtrlPreviewPlayer::Restart() {
    // Two dressings must not take turns on the one model, so a running one is ended first.
    StopRoutines(kCustomizing);
    // A routine does not start on a hidden object: the next showing asks again.
    if (GetObject().IsShown())
        StartRoutine(StartCustomizing(), std::string(kCustomizing));
}

Routine KZPCtrlPreviewPlayer::StartCustomizing() {
    LoadingStart();
    // The live manager makes the preview model a few frames after start-up.
    co_await Until([] { return KZPLiveManager::inst().GetPreviewPlayer(0) != nullptr; });
    // True when the request came before the live manager had made the model.
    if (!mModel)
        TakeModel();

    sShared& shared = Shared();
    if (shared.mLicence != shared.dressedLicence) {
        // The model wears no whole look until this one is on.
        shared.dressedLicence = 0;
        // A copy: a reply may reload the tables between the frames of the dressing.
        const sDataPlayerCustomize look = LookOf(shared.mLicence);
        // Morphs of the last footballer would otherwise remain, as the loop below passes over zero
        // values.
        mModel->ResetAllMorphs();
        if (std::ssize(look.afMorphData) != mModel->GetManager()->MorphCount())
            co_return; // made for another body: the loading state stays
        for (int index = 0; index < std::ssize(look.afMorphData); ++index) {
            const float value = look.afMorphData[static_cast<size_t>(index)];
            if (value == 0 || KZPDataManager::inst().GetMorphInfo(index).szCategory1 == "Body")
                continue;
            // With mAsync set, a frame is given up only after a morph for which SetMorphValue
            // returns true; the others follow on within the same frame.
            if (mModel->SetMorphValue(value, index) && mAsync)
                co_await EndOfFrame();
            // The model can go away during the wait, so the reference is tested again before its
            // next use.
            if (!mModel)
                co_return;
        }
        ApplyLookMaterials(look);
        // Set last: a dressing ended earlier leaves 0 here, which matches no real licence, so the
        // next run puts the whole look on again.
        shared.dressedLicence = shared.mLicence;
    }

    ApplyKit();
    LoadingEnd();
}

void KZPCtrlPreviewPlayer::ApplyLookMaterials(const sDataPlayerCustomize& look) {
    KZPM3DModel& model = *mModel;
    // The setters below only change the model's settings; it is marked dirty here once for the
    // whole group.
    model.MakeDirty();
    model.SetVisibleHair(look.szHairName);
    model.SetHairColor(Utils::HexToColor(look.szHairOpt));
    model.SetHairParamGloss(look.fHairOpt2);
    model.SetHairParamCutOff(look.fHairOpt3);
    if (const std::optional<int> skin = IndexInto(model.texRegisterSkin, look.szBodyType))
        model.SetSkinMaterial(*skin);
    model.SetSkinColor(Utils::HexToColor(look.szBodyOpt));
    if (const std::optional<int> etc = IndexInto(model.texRegisterETC, look.szEtc))
        model.SetEtcMaterial(*etc);
}

void KZPCtrlPreviewPlayer::ApplyKit() {
    sShared& shared = Shared();
    // A uniform ID of 0 stands for no choice, and the club's own kit for his position is taken and
    // remembered.
    if (shared.mUniformID == 0)
        shared.mUniformID = KZPClubManager::inst().GetUniformID(m_isGK ? eUniformPos::GK : eUniformPos::Home);
    // Recorded as worn so that ReadyPlayer can tell later whether another kit has been tried on
    // since.
    shared.dressedKit = Kit();
    DressKit(*mModel, shared.dressedKit);
    SetEnableGlove(m_isGK);
}

sKitDressing KZPCtrlPreviewPlayer::Kit() const {
    const int uniformID = Shared().mUniformID;
    return {.iUniformID = uniformID,
            .iMatIndex = KZPDataManager::inst().GetUniform(uniformID).iMatIndex,
            .iNumber = m_iBackNo,
            .bGoalkeeper = m_isGK};
}

void KZPCtrlPreviewPlayer::RefreshPlayer(int backNumber) {
    m_iBackNo = backNumber;
    // Keeps the stored request in step, or the next showing would bring back the old number. A
    // uniform request carries no number.
    if (m_asked && !m_asked->bUniform)
        m_asked->iBackNo = backNumber;
    if (!mModel)
        return;
    // The number changes without a new dressing, so the record of what is worn is corrected by
    // hand.
    Shared().dressedKit.iNumber = backNumber;
    const KZPUniformManager& kits = KZPUniformManager::inst();
    const int shirt = Kit().iMatIndex[0];
    // A shirt index outside the colour table gets a white number.
    const Color colour =
        shirt >= 0 && shirt < std::ssize(kits.m_clrNumber) ? kits.m_clrNumber[shirt] : kWhite;
    mModel->SetClothing_Shirts_Backnumber(KZPUniformManager::GetNumTex(backNumber), colour);
    mModel->MakeDirty();
}

void KZPCtrlPreviewPlayer::SetEnableGlove(bool enable) {
    if (!mModel)
        return;
    mModel->SetVisibleClothing(kGloves, enable);
    mModel->MakeDirty();
}

void KZPCtrlPreviewPlayer::OnClickPic() {
    // Taps during a smile are ignored; the flag falls when the routine ends or ClearSmile cuts it
    // short.
    if (!bPlayEmotion)
        StartRoutine(SetEmotion(), std::string(kEmotion));
}

Routine KZPCtrlPreviewPlayer::SetEmotion() {
    bPlayEmotion = true;
    // Ten frames up to full weight, a second's hold, then ten steps from 90 down to 0, so the face
    // ends as it began.
    for (int weight = 10; weight <= 100; weight += 10) {
        SetSmile(static_cast<float>(weight));
        co_await NextFrame();
    }
    co_await Seconds(1);
    for (int weight = 90; weight >= 0; weight -= 10) {
        SetSmile(static_cast<float>(weight));
        co_await NextFrame();
    }
    bPlayEmotion = false;
}

void KZPCtrlPreviewPlayer::SetSmile(float weight) {
    if (engine::Character* character = mModel ? mModel->GetManager() : nullptr)
        character->SetBlendShape(footballer::kSmile, weight);
}

void KZPCtrlPreviewPlayer::ClearSmile() {
    // A smile cut short would stay on his face until the next one.
    if (std::exchange(bPlayEmotion, false))
        SetSmile(0);
}

void KZPCtrlPreviewPlayer::OnDragPic(Vec2 delta) {
    Object* turntable = m_camRenderTex ? m_camRenderTex->GetObject().Parent() : nullptr;
    if (!turntable)
        return;
    Quat& rotation = turntable->transform.rotation;
    // The camera hangs from the turntable, so a drag carries it round him while he stands still:
    // 180 units make 90 degrees. Normalizing keeps rounding errors from building up over many
    // drags.
    rotation = space::Normalized(space::AngleAxis(delta.x * kDegreesPerUnit, space::kUp) * rotation);
    TurnLight();
}

void KZPCtrlPreviewPlayer::TurnLight() const {
    Object* turntable = m_camRenderTex ? m_camRenderTex->GetObject().Parent() : nullptr;
    KZPLiveLight* lights = KZPLiveManager::GetLights();
    // Called after each change of the turntable, so that the light goes round with the camera.
    if (turntable && lights && lights->lightDirectionSub)
        PreviewStudio::PlaceLight(*lights->lightDirectionSub, *turntable);
}

void KZPCtrlPreviewPlayer::LoadingStart() {
    ShowIf(m_texPicture ? &m_texPicture->GetObject() : nullptr, false);
    // The detail card, where there is one, takes the indicator's place; LoadingEnd makes the same
    // choice, so what was shown is what gets hidden.
    if (m_ctrlDetailCard)
        m_ctrlDetailCard->Show();
    else
        ShowIf(m_sprLoading.Get(), true);
    bLoading = true;
}

void KZPCtrlPreviewPlayer::LoadingEnd() {
    if (m_ctrlDetailCard)
        m_ctrlDetailCard->Hide();
    else
        ShowIf(m_sprLoading.Get(), false);
    // The picture comes back only here, which keeps a half-dressed model out of sight.
    ShowIf(m_texPicture ? &m_texPicture->GetObject() : nullptr, true);
    bLoading = false;
}

ENGINE_COMPONENT(KZPCtrlPreviewPlayer, KZPCtrl) {
    ENGINE_FIELDS(m_texPicture, m_sprLoading, m_ctrlDetailCard, mAsync);
    ENGINE_HANDLERS(OnClickPic);
}

} // namespace prxm2
