#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/marshalling/EngineRecords.h"
#include "live/match/KZPLiveAudio.h"
#include "live/match/KZPLiveState.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLiveBall.h"
#include "live/players/KZPLivePlayer.h"
#include "live/stadium/KZPLiveGround.h"
#include "live/stadium/KZPLiveLight.h"
#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// What one player has done in the match so far. It goes with his player id, not his place in the list.
struct sMatchFigures {
    bool isPlayed = false;
    int m_iGoals = 0;
    int m_iAssists = 0;
};

/// What the live manager asks of the match screens. One that is not connected does nothing.
struct LiveManagerLinks {
    std::function<void(bool)> setAutoEnable; ///< auto play on or off
};

/// Owns the live match: the parts of the live scene, the 36 live players, the 22 pooled models and the
/// preview model, the engine's match and its fixed step.
class KZPLiveManager : public Singleton<KZPLiveManager> {
public:
    static constexpr int kPlayers = 36;
    static constexpr int kPooledModels = 22;
    static constexpr int kPreviewModels = 1;
    static constexpr int iAnimBaseSpeed = 120;

    // The scene's parts, found by name when the manager is created.
    Ref<KZPLiveAudio> mAudio;
    Ref<KZPLiveGround> mGround;
    Ref<Object> mPrefPlayer;
    Ref<Object> mPrefModel;
    Ref<KZPLiveBall> mBall;
    Ref<Object> mRTCamRoot;
    Ref<KZPLiveLight> mLight;
    Ref<KZPLiveState> mLiveState;
    Ref<KZPLiveScoreboard> mScoreboard;
    Ref<KZPLiveMinimap> mMinimap;
    Ref<Object> mInstancePlayers;
    Ref<Object> mInstanceModels;

    std::map<int, Ref<KZPLivePlayer>> m_mapPlayerAll;
    std::vector<Ref<KZPM3DModel>> m_listM3DModelPool;
    std::array<Ref<KZPM3DModel>, kPreviewModels> mPreviewModel;
    float m_fAccumtime = 0;

    bool m_bIsEnable = false; ///< while a match is played live
    float m_fGameSpeed = 1;   ///< 2 in quick view
    float m_fAnimSpeed = 0;   ///< of the last fixed step, and of the models' animations
    LiveManagerLinks links;

    /// Announces a match: builds both sides, hands them to the engine and tells the server. `players` is
    /// null for an arcade or national-team opponent. If the engine is missing or a side is unfit to play,
    /// tells the user instead, and gives false.
    bool BeginLiveMode(eKZPMatchType mode, std::shared_ptr<CClubInfo> club, const CPlayerList* players);

    /// Builds the two chosen sides and hands them to the engine. False, with no call, when one is unfit.
    static bool TransferTeamData();

    /// Dresses the players of both lists and puts the starters on the pitch. Start it and wait for it.
    Routine PrepareLive();

    void SetEnableLive(bool on);
    void EndLiveMode();
    void SetTataicsData(int team, const KZP_TACTICS& tactics);
    void SetPlayerSwap(int inPlayer, int outPlayer);
    void ChangeCamMode(eLiveCamMode mode);
    /// Shows the ball and the players as that mode's camera sees them, leaving the cameras as they are.
    void ShowView(eLiveCamMode mode);
    void SetMinimapEnable(bool enable);
    void SetDebugSpeed(float) {}

    KZPLivePlayer* GetLivePlayer(int index) const;
    Object* GetPrefabPlayer() const { return mPrefModel.Get(); }
    KZPM3DModel* GetPreviewPlayer(int index) const;
    Object* GetPreviewCamera() const;
    static KZPLiveLight* GetLights();
    KZPLiveAudio* GetAudio() const { return mAudio.Get(); }
    KZPLiveBall* GetBall() const { return mBall.Get(); }
    KZPLiveGround* GetGround() const { return mGround.Get(); }

    /// The development match: the two test sides, or ends the one in play.
    void TestMatchPlayByTool();
    Routine TestMatchPlay();

    /// The tool scene's "Play": a friendly against a computer club with the user's squad when a club is
    /// signed in, so that the squad editor works in play; else the test match.
    void PlayByTool();

    /// What follows the server's opening of an announced match: the pre-match screen, which dresses the
    /// players and starts the match.
    void StartAnnouncedMatch();

    /// The server has opened the announced match, or refused it: nothing is left to watch.
    void OnMatchStartAnswered();

    /// An announced match that will not start, refused or never answered: the live cameras go off again,
    /// and so does auto play, which would otherwise wait for that match for ever.
    void AbandonAnnouncedMatch();

    /// A live player's figures by side and player id, kept while a squad change moves him in the list.
    const sMatchFigures* FiguresOf(int team, int playerID) const;

    /// Everyone of a side who has played in this match, by player id: the live players in their order, then
    /// those who have left the side's list since, with the figures kept when they left.
    std::vector<std::pair<int, sMatchFigures>> PlayedFigures(int team) const;

    /// True once the players and models exist.
    bool IsPreloaded() const { return m_bPreloaded; }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnHide() override;

private:
    static void MakeHomeTeam();
    static void MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players);
    static void ApplyKitClash();

    Routine OnPreLoadModel();
    /// Until the announcement is answered or given up by the request layer, which resends it never.
    Routine WatchMatchStart();
    /// Notes the figures of the live players from this index on, under their present ids.
    void KeepFigures(int fromIndex);

    std::map<std::pair<int, int>, sMatchFigures> m_mapFigures; ///< by side and player id, in this match
    bool m_bPreloaded = false;
};

} // namespace prxm2
