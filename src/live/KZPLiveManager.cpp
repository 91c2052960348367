/*
 * Runs the live match scene, from pooling its player objects to ending the match. OnPreLoadModel
 * clones players and models over several frames and sets m_bPreloaded, which PrepareLive waits
 * for. BeginLiveMode builds both sides in KZPLiveTeam, passes them to the match engine and
 * announces the match to the server. PrepareLive then binds the squads to the pooled objects, and
 * SetEnableLive creates the engine's game, which OnFixedStep advances. m_bIsEnable ties these
 * together: it gates the steps and tells PrepareLive whether it serves a squad change or a new
 * match.
 */
#include "live/KZPLiveManager.h"

#include <set>

#include <fmt/format.h>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "growth/kit/KZPUniformManager.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/match/KZPLiveAudio.h"
#include "live/match/KZPLiveState.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/players/KZPLiveBall.h"
#include "live/players/KZPLivePlayer.h"
#include "live/squad/KZPLiveSubstitutions.h"
#include "live/stadium/KZPLiveGround.h"
#include "live/stadium/KZPLiveLight.h"
#include "live/teams/KZPLiveTeam.h"
#include "live/teams/KZPLiveTestTeam.h"
#include "live/teams/TableTeams.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveManager, Component) {
    ENGINE_FIELDS(mScoreboard, mMinimap);
}

namespace {

using eSource = KZPLiveAudio::eSource;

/// The tool scene's friendly opponent: the local server's weakest computer club.
constexpr int kToolOpponent = 1;

constexpr const char* kBaseName = "M3D_BASE";
constexpr const char* kPreviewBaseName = "M3D_BASE_PREVIEW";
constexpr int kPitchLOD = 3;
constexpr int kPreviewLOD = 1;

// Returns false so that a caller can show the reason and leave in one statement.
bool Refuse(const std::string& reason) {
    Toasts::Post(reason);
    return false;
}

template <typename T>
Ref<T> FindPart(const Object& root, std::string_view name) {
    // A missing child gives an empty Ref, which is why the parts found this way are tested before
    // use.
    Object* object = root.FindDescendant(name);
    return object ? Ref<T>(object->Get<T>()) : Ref<T>();
}

/// The first two national teams of the table, or the first twice.
std::array<int, 2> TestNations() {
    std::array<int, 2> nations{};
    int found = 0;
    for (const sDataAMatch& team : KZPDataManager::inst().m_mapAMatch)
        if (found < 2)
            nations[found++] = team.iNation;
    // With nations 7, 9 and 12 in the table the result is 7 and 9; with 7 alone it is 7 twice; an
    // empty table leaves 0 and 0.
    if (found == 1)
        nations[1] = nations[0];
    return nations;
}

KZPM3DModel& ModelOf(Object& object) {
    return object.GetOrAdd<KZPM3DModel>();
}

} // namespace

void KZPLiveManager::OnCreate() {
    const Object& root = GetObject();
    mAudio = FindPart<KZPLiveAudio>(root, "Audio");
    mGround = FindPart<KZPLiveGround>(root, "Ground");
    mPrefPlayer = root.FindDescendant("Prefab_Player");
    mPrefModel = root.FindDescendant("Prefab_M3DMale");
    mBall = FindPart<KZPLiveBall>(root, "Ball");
    mRTCamRoot = root.FindDescendant("PreviewCam");
    mLight = FindPart<KZPLiveLight>(root, "Light");
    mLiveState = GetObject().Get<KZPLiveState>();
    if (mBall)
        mBall->GetObject().Hide();
    mInstancePlayers = GetObject().AddChild("InstancePlayers");
    mInstanceModels = GetObject().AddChild("InstanceModels");
    // The away club and the scorers are read before any match, so the away side always has a record.
    KZPLiveTeam::inst().GetTeamInfo(eTeam::Away);
}

void KZPLiveManager::OnStart() {
    // The customizing tool gets no preload, so m_bPreloaded is not set from here and PrepareLive
    // would go on waiting in that scene.
    if (Scenes::Active().Name() != "Tool_Customizing")
        StartRoutine(OnPreLoadModel(), "OnPreLoadModel");
}

// Prepares two templates, one for the pitch and one for previews, and clones them with a frame
// between models to spread the cost. The templates are trimmed before any cloning, so the copies
// come from the reduced version.
Routine KZPLiveManager::OnPreLoadModel() {
    Ref<Object> base;
    Ref<Object> previewBase;
    if (mPrefModel) {
        base = GetObject().AddClone(*mPrefModel);
        base->SetName(kBaseName);
        previewBase = GetObject().AddClone(*mPrefModel);
        previewBase->SetName(kPreviewBaseName);
    } else {
        base = GetObject().AddChild(kBaseName);
        previewBase = GetObject().AddChild(kPreviewBaseName);
    }
    base->Hide();
    previewBase->Hide();
    co_await NextFrame();

    // The pitch models are small on screen, and keep only their lightest meshes.
    KZPM3DModel& pitch = ModelOf(*base);
    pitch.RemoveBodyLOD(kPitchLOD);
    pitch.RemoveHairLOD(kPitchLOD);
    pitch.RemoveClothLOD(kPitchLOD);
    base->SetName(std::string(kBaseName) + "_OnlyBody3_OnlyHair3_OnlyCloth3");
    KZPM3DModel& preview = ModelOf(*previewBase);
    preview.RemoveBodyLOD(kPreviewLOD);
    preview.RemoveHairLOD(kPreviewLOD);
    preview.RemoveClothLOD(kPreviewLOD);
    preview.SetEnableSelfShadow(true);
    previewBase->SetName(std::string(kPreviewBaseName) + "_OnlyAll1");
    co_await NextFrame();

    if (!m_mapPlayerAll.empty())
        co_return;
    if (mPrefPlayer) {
        for (int a = 0; a < kPlayers; ++a) {
            Object& object = mInstancePlayers->AddClone(*mPrefPlayer);
            // Indices 0-17 line up at x = 2, 4, up to 36, and those from 18 on the negative side:
            // index 20 gives -2 * 3 = -6.
            object.transform.position = Vec3((a < 18 ? 2.f : -2.f) * static_cast<float>(a % 18 + 1), 0, 0);
            object.Show();
            KZPLivePlayer& player = object.GetOrAdd<KZPLivePlayer>();
            player.Initial();
            m_mapPlayerAll[a] = player;
            // Only the first eleven of each eighteen add a model to the pool, because PrepareLive
            // gives the places after them none.
            if (a % 18 <= 10) {
                Object& model = mInstanceModels->AddClone(*base);
                model.SetName(base->Name());
                model.transform = Transform{};
                m_listM3DModelPool.emplace_back(ModelOf(model));
                co_await NextFrame();
            }
            // The frame wait above lets other code run, so the reference is tested again before
            // use.
            if (m_mapPlayerAll[a])
                m_mapPlayerAll[a]->SetEnable(false);
        }
    }

    // The templates and prefabs may go only now that the last pitch clone has been made from them.
    if (base)
        base->Destroy();
    if (mPrefModel)
        mPrefModel->Destroy();
    if (mPrefPlayer)
        mPrefPlayer->Destroy();
    for (int i = 0; i < kPreviewModels && previewBase; ++i) {
        Object& model = GetObject().AddClone(*previewBase);
        model.SetName(previewBase->Name());
        // The preview copies stand apart from the pitch at y = 50, two units from each other: the
        // third is at x = -4.
        model.transform.position = Vec3(static_cast<float>(i) * -2.f, 50, 0);
        model.Hide();
        mPreviewModel[i] = ModelOf(model);
        co_await NextFrame();
    }
    if (previewBase)
        previewBase->Destroy();
    // Set last, because it releases PrepareLive, which expects the players and the model pool to
    // be complete.
    m_bPreloaded = true;
}

bool KZPLiveManager::BeginLiveMode(eKZPMatchType mode, std::shared_ptr<CClubInfo> club,
                                   const CPlayerList* players) {
    if (!KZPLiveMarshalling::IsAvailable())
        return Refuse(KZPDataManager::GetClientMessage("noMatchEngine"));
    if (!club)
        return Refuse(KZPDataManager::GetClientMessage("unfitSide"));

    // Read now, because the std::move below leaves club empty.
    const int opponentID = club->Int(eKZPMSGClubInfo::ID);
    // Has to be set before MakeAwayTeam, which picks the source of the away squad by it.
    KZPLiveTeam::inst().m_eMatchType = mode;
    MakeHomeTeam();
    MakeAwayTeam(std::move(club), players);
    if (!TransferTeamData())
        return Refuse(KZPDataManager::GetClientMessage("unfitSide"));
    // Only for a match that is on: a refused one leaves the menus' backdrop camera alone.
    KZPLiveCameraManager::inst().EnableCamera(true);
    KZPWebServer::inst().RequestMatchStart(mode, opponentID);
    StopRoutines("WatchMatchStart");
    // Started only for a request that is really pending; otherwise the routine's wait would end at
    // once and abandon the match that has just begun.
    if (KZPWebServer::inst().IsPending(eKZPMessage::MatchStart))
        StartRoutine(WatchMatchStart(), "WatchMatchStart");
    KZPLiveCameraManager::inst().InitCamera();
    if (mBall)
        mBall->SetEnable(true);
    return true;
}

void KZPLiveManager::MakeHomeTeam() {
    const KZPClubManager& club = KZPClubManager::inst();
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    club.CopyClubInfo(*home.cClubInfo);
    // Copies: a reply during the match may change the club's own cards, and the match keeps its squad.
    home.listPlayer.clear();
    for (const auto& card : club.GetSquadPlayerList())
        home.listPlayer.push_back(std::make_shared<CPlayer>(*card));
}

// Arcade and AMatch sides are built from the club record and ignore the list passed in. Other
// modes take that list's rows, or an empty squad when players is null. The club has to be stored
// first, since both builders read it.
void KZPLiveManager::MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players) {
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    sLiveTeam& away = teams.GetTeamInfo(eTeam::Away);
    away.cClubInfo = std::move(club);
    if (teams.m_eMatchType == eKZPMatchType::Arcade)
        away.listPlayer = CreateArcadeTeamByTable(away.cClubInfo->Int(eKZPMSGClubInfo::ID));
    else if (teams.m_eMatchType == eKZPMatchType::AMatch)
        away.listPlayer = CreateAMatchTeam(*away.cClubInfo);
    else
        away.listPlayer = players ? players->rows : Players();
}

bool KZPLiveManager::TransferTeamData() {
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    // Nothing goes to the engine unless MakeTeam succeeds, so a refused match sends neither side.
    if (!teams.MakeTeam())
        return false;
    for (const eTeam team : {eTeam::Home, eTeam::Away}) {
        const STRUCT_TEAM& data = teams.GetTeamInfo(team).kData;
        const int side = static_cast<int>(team);
        KZPLiveMarshalling::Interface_SetClubData(side, data.kClub);
        KZPLiveMarshalling::Interface_SetArticlesData(side, data.kTactics);
        for (const KZP_PLAYER& player : data.krgPlayerList)
            KZPLiveMarshalling::Interface_SetPRData(side, player);
    }
    return true;
}

// Changes only the away kit, comparing the first two entries position by position. Home 1, 2
// against away 1, 3 gives 3, 3; home 1, 3 against away 1, 3 gives the swap 3, 1. Without a match
// the away values stay, and the third entry is passed on as it is.
void KZPLiveManager::ApplyKitClash() {
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    const KitSet h = KZPUniformManager::GetUniformID(*teams.GetTeamInfo(eTeam::Home).cClubInfo);
    CClubInfo& awayClub = *teams.GetTeamInfo(eTeam::Away).cClubInfo;
    const KitSet a = KZPUniformManager::GetUniformID(awayClub);
    const int first = h[0] == a[0] ? a[1] : a[0];
    const int second = h[1] == a[1] ? a[0] : a[1];
    awayClub.Set(eKZPMSGClubInfo::Uniform, KZPUniformManager::MakeUniformParam(first, second, a[2]));
}

// Saves the figures of the objects from fromIndex upwards. The key is team and player ID, not the
// object's index, so the figures follow a player who moves to another place. A negative m_iIndex
// marks an object not yet set up, which has nothing to save.
void KZPLiveManager::KeepFigures(int fromIndex) {
    for (auto found = m_mapPlayerAll.lower_bound(fromIndex); found != m_mapPlayerAll.end(); ++found) {
        const Ref<KZPLivePlayer>& player = found->second;
        if (player && player->m_iIndex >= 0)
            m_mapFigures[{player->m_iTeam, player->m_iPlayerID}] = {player->isPlayed, player->m_iGoals,
                                                                    player->m_iAssists};
    }
}

const sMatchFigures* KZPLiveManager::FiguresOf(int team, int playerID) const {
    const auto found = m_mapFigures.find({team, playerID});
    return found == m_mapFigures.end() ? nullptr : &found->second;
}

// Gathers the players bound to an object first, then those known only from the saved map, such as
// one whose place went to another card.
std::vector<std::pair<int, sMatchFigures>> KZPLiveManager::PlayedFigures(int team) const {
    std::vector<std::pair<int, sMatchFigures>> played;
    std::set<int> listed;
    for (const auto& [index, player] : m_mapPlayerAll) {
        if (!player || player->m_iIndex < 0 || player->m_iTeam != team)
            continue;
        // Noted even when the player has not played, so that an older saved entry cannot add the
        // same ID a second time.
        listed.insert(player->m_iPlayerID);
        if (player->isPlayed)
            played.emplace_back(player->m_iPlayerID,
                                sMatchFigures{player->isPlayed, player->m_iGoals, player->m_iAssists});
    }
    for (const auto& [who, figures] : m_mapFigures) {
        if (who.first == team && figures.isPlayed && !listed.contains(who.second))
            played.emplace_back(who.second, figures);
    }
    return played;
}

Routine KZPLiveManager::PrepareLive() {
    co_await Until([this] { return m_bPreloaded; });
    // A squad change in play keeps what everyone has done; a new match starts from nothing.
    const bool inPlay = m_bIsEnable;
    if (inPlay)
        KeepFigures(0);
    else
        m_mapFigures.clear();

    // Must precede the loop, which hands each player the Uniform text that this may rewrite.
    ApplyKitClash();
    if (mBall)
        mBall->SetView(eLiveCamMode::Static1);
    // Counts the models handed out, apart from the player index. With two full sides, indices 0-10
    // take models 0-10 and indices 18-28 take 11-21.
    size_t pool = 0;
    const KZPDataManager& data = KZPDataManager::inst();
    for (int index = 0; index < kPlayers; ++index) {
        const Ref<KZPLivePlayer> player = m_mapPlayerAll[index];
        if (!player)
            continue;
        const sLiveTeam& side = KZPLiveTeam::inst().GetTeamInfo(index > 17 ? eTeam::Away : eTeam::Home);
        const int k = index % 18;
        // A squad may have fewer than eighteen cards: with 14, places 14 to 17 lose their model
        // and are switched off.
        if (k >= static_cast<int>(side.listPlayer.size())) {
            player->SetModel(nullptr);
            player->SetEnable(false);
            continue;
        }
        const CPlayer& card = *side.listPlayer[k];
        const int playerID = card.Int(eKZPMSGPlayer::ID);
        const int licence = card.Int(eKZPMSGPlayer::License);
        const std::string name = KZPGlobal::GetRealPlayerName(card.Text(eKZPMSGPlayer::Name), licence);
        const auto position = static_cast<eKZPPosition>(data.GetPlayer(licence).iPosition);
        // An object last dressed for the same licence only needs its uniform set; a different one
        // goes through the whole SetCustume.
        const bool sameLook = player->m_iDressedLicence == licence;
        // Those not yet set up may have scored while the players before them were dressed.
        if (inPlay)
            KeepFigures(index);
        // From here the object stands for its new card, so the former player's figures had to be
        // saved before this call.
        player->SetTeamInfo(index, index > 17 ? 1 : 0,
                            KZPClubManager::GetPlayerRolePos(*side.cClubInfo, playerID),
                            side.cClubInfo->Text(eKZPMSGClubInfo::Uniform));
        player->SetBaseInfo(playerID, licence, name, position, card.Int(eKZPMSGPlayer::No));
        const sMatchFigures* figures = FiguresOf(index > 17 ? 1 : 0, playerID);
        player->isPlayed = figures && figures->isPlayed;
        player->m_iGoals = figures ? figures->m_iGoals : 0;
        player->m_iAssists = figures ? figures->m_iAssists : 0;

        // Places 11 to 17 receive their identity and figures, but no model, and do not use up one
        // from the pool.
        if (k > 10) {
            player->SetModel(nullptr);
            player->SetEnable(false);
            player->SetView(eLiveCamMode::Static1);
            continue;
        }
        KZPM3DModel* model = pool < m_listM3DModelPool.size() ? m_listM3DModelPool[pool++].Get() : nullptr;
        player->SetModel(model);
        player->SetEnable(true);
        // Waits for the dressing to finish before the next player is handled, so play can go on in
        // between during a squad change.
        co_await player->StartRoutine(sameLook ? player->SetUniform() : player->SetCustume());
        // The player or its model may have gone during that wait.
        if (!player || !player->mModel)
            continue;
        // The sides line up in opposite directions from 0.5: index 0 stands at 0.8 + 0.5 = 1.3,
        // index 18 at -0.8 + 0.5 = -0.3 and index 28 at -8.8 + 0.5 = -8.3.
        const float x = (index > 17 ? -0.8f : 0.8f) * static_cast<float>(k + 1) + 0.5f;
        Transform& placed = player->mModel->GetObject().transform;
        placed.position = Vec3(x, 0, 0);
        placed.rotation = Quat(1, 0, 0, 0);
        if (player->mLiveAnimator) {
            player->mLiveAnimator->UpdateIdle();
            player->mLiveAnimator->SetAnimSpeed(1);
        }
        player->SetView(eLiveCamMode::Static1);
    }
}

// Creates or destroys the engine's game together with the flag that lets OnFixedStep advance it.
// Both directions reset the game speed to 1 and forget the substitutions, so neither carries over
// into the next match.
void KZPLiveManager::SetEnableLive(bool on) {
    if (on) {
        KZPLiveMarshalling::Interface_CreateFootballGame();
        KZPLiveState::inst().m_debugHomePointPlus = 0;
        const KZPDataManager& data = KZPDataManager::inst();
        // The two settings multiply: an effect volume of 0.5 under a total of 0.8 plays at 0.4.
        if (mAudio)
            mAudio->SetAudioVolume(data.m_fVolumeEffect * data.m_fVolumeTotal);
        Utils::Log("KZPLiveManager", "KZPLiveManager :: CreateMatch ... ");
    } else {
        KZPLiveMarshalling::Interface_DestroyFootballGame();
    }
    m_bIsEnable = on;
    m_fGameSpeed = 1;
    KZPLiveSubstitutions::inst().m_mapChangedID.clear();
}

void KZPLiveManager::OnHide() {
    // The flag guards the destroy call, so hiding the scene after a match has ended does not ask
    // for a second one.
    if (m_bIsEnable)
        KZPLiveMarshalling::Interface_DestroyFootballGame();
    m_bIsEnable = false;
}

void KZPLiveManager::OnFixedStep() {
    if (!m_bIsEnable || !mLiveState || !mLiveState->IsShown())
        return;
    KZPLiveCameraManager::inst().UpdateCamera();
    if (mBall)
        mBall->UpdateBall();
    // iAnimBaseSpeed is a percentage. At 100 and a game speed of 2 the result is 2 * 100 * 0.01 =
    // 2, so the engine advances by two fixed steps' time in one call.
    m_fAnimSpeed = m_fGameSpeed * iAnimBaseSpeed * 0.01f;
    m_fAccumtime = m_fAnimSpeed * kFixedStep;
    KZPLiveMarshalling::Interface_UpdateFootballGame(m_fAccumtime);
}

// Players and ball are switched off rather than destroyed, because the next match uses the same
// pooled objects.
void KZPLiveManager::EndLiveMode() {
    SetEnableLive(false);
    KZPLiveCameraManager::inst().EnableCamera(false);
    if (mAudio) {
        mAudio->StopAudioSource(eSource::CrowdBG2_Long);
        mAudio->StopAudioSource(eSource::CrowdBG2_Long_Clone);
    }
    KZPDataManager::inst().WriteOptionFile();
    for (const auto& [index, player] : m_mapPlayerAll)
        if (player)
            player->SetEnable(false);
    if (mBall)
        mBall->SetEnable(false);
}

void KZPLiveManager::SetTataicsData(int team, const KZP_TACTICS& tactics) {
    KZPLiveMarshalling::Interface_ArticlesDataChange(team, tactics);
}

void KZPLiveManager::SetPlayerSwap(int inPlayer, int outPlayer) {
    KZPLiveMarshalling::Interface_SetPlayerSwap(inPlayer, outPlayer);
}

void KZPLiveManager::ChangeCamMode(eLiveCamMode mode) {
    KZPLiveCameraManager::inst().ChangeCameraMode(mode);
    ShowView(mode);
}

// Sets the view of the ball and the players alone; ChangeCamMode also moves the camera manager to
// the mode.
void KZPLiveManager::ShowView(eLiveCamMode mode) {
    if (mBall)
        mBall->SetView(mode);
    for (const auto& [index, player] : m_mapPlayerAll)
        if (player)
            player->SetView(mode);
}

void KZPLiveManager::SetMinimapEnable(bool enable) {
    if (KZPLiveMinimap* minimap = KZPLiveMinimap::OfLiveScene())
        minimap->SetVisible(enable);
}

// Uses find rather than operator[], so an unknown index gives null and adds no entry to the map.
KZPLivePlayer* KZPLiveManager::GetLivePlayer(int index) const {
    const auto found = m_mapPlayerAll.find(index);
    return found == m_mapPlayerAll.end() ? nullptr : found->second.Get();
}

KZPM3DModel* KZPLiveManager::GetPreviewPlayer(int index) const {
    return index >= 0 && index < kPreviewModels ? mPreviewModel[index].Get() : nullptr;
}

Object* KZPLiveManager::GetPreviewCamera() const {
    return mRTCamRoot ? mRTCamRoot->FindChild("RTCam_Body") : nullptr;
}

KZPLiveLight* KZPLiveManager::GetLights() {
    return inst().mLight.Get();
}

// With a club loaded and no match on, asks the server for an opponent. In the other cases it falls
// to the local test match, which also ends a match in progress.
void KZPLiveManager::PlayByTool() {
    if (!m_bIsEnable && KZPClubManager::inst().GetClubID() > 0)
        KZPWebServer::inst().RequestFriendlyMatchTeamInfo(kToolOpponent);
    else
        TestMatchPlayByTool();
}

void KZPLiveManager::StartAnnouncedMatch() {
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::LivePrevious);
}

void KZPLiveManager::OnMatchStartAnswered() {
    StopRoutines("WatchMatchStart");
}

// Takes back the camera switch made by BeginLiveMode and turns auto-enable off if that hook is
// set.
void KZPLiveManager::AbandonAnnouncedMatch() {
    OnMatchStartAnswered();
    KZPLiveCameraManager::inst().EnableCamera(false);
    if (links.setAutoEnable)
        links.setAutoEnable(false);
}

// Every reply with a row ends this routine; a request given up, or a reply that no row handles, does not.
Routine KZPLiveManager::WatchMatchStart() {
    co_await Until([] { return !KZPWebServer::inst().IsPending(eKZPMessage::MatchStart); });
    // Reached only when the request has ended without OnMatchStartAnswered stopping this routine.
    AbandonAnnouncedMatch();
}

void KZPLiveManager::TestMatchPlayByTool() {
    StartRoutine(TestMatchPlay(), "TestMatchPlay");
}

// Works as a toggle: called during a match, it ends that match and starts nothing. The test sides
// go straight to the engine, without BeginLiveMode and its request to the server.
Routine KZPLiveManager::TestMatchPlay() {
    if (m_bIsEnable) {
        SetEnableLive(false);
        co_return;
    }
    const KZPLiveTestTeam sides{TestNations()};
    sides.MakeHomeTeam();
    sides.MakeAwayTeam();
    if (!TransferTeamData()) {
        Utils::Log("KZPLiveManager", "the test sides are unfit to play");
        co_return;
    }
    if (mBall)
        mBall->SetEnable(true);
    ChangeCamMode(eLiveCamMode::NewStatic);
    co_await PrepareLive();
    // Enabled only after PrepareLive, which would otherwise take the new match for a squad change
    // and keep the previous figures.
    SetEnableLive(true);
}

} // namespace prxm2
