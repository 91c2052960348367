#pragma once

#include <string>

#include "club/SquadEnums.h"
#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

class KZPHUDDisplay;
class KZPLiveAnimator;
class KZPM3DModel;

/// One of the 36 places of a match: he reads his engine record each fixed step, moves his marker and model
/// smoothly towards it, feeds his name tag and the minimap, and dresses the model he is given.
class KZPLivePlayer : public Component {
public:
    static constexpr const char* kDefaultUniform = "190191192";

    sPlayerData m_pData;
    int m_iIndex = -1;
    int m_iTeam = -1;
    int m_iIndexInTeam = -1;
    int m_iPlayerID = 0;
    int m_iLicence = 0;
    std::string m_szName;
    eKZPPosition m_ePosition = eKZPPosition::GK;
    eKZPRolePos m_eRolePos = eKZPRolePos::None;
    int m_iBackNumber = 0;
    std::string m_iUniformID = kDefaultUniform;
    Color m_clrUniform{};

    Ref<KZPM3DModel> mModel;
    Ref<KZPLiveAnimator> mLiveAnimator;
    Ref<KZPHUDDisplay> mHUD;
    Ref<Object> m_kModel2D; ///< the flat marker of the top view
    Ref<Object> m_kShadow;  ///< a blob under him, while real shadows are off

    bool m_bIsForceRot = false;
    Vec3 m_kCalcPos{0};
    Quat m_kCalcRot{1, 0, 0, 0};

    // What he did in this match. They are kept by player id across a squad change (see KZPLiveManager).
    bool isPlayed = false;
    int m_iGoals = 0;
    int m_iAssists = 0;

    /// The licence whose look the model wears; 0 until a look routine has finished.
    int m_iDressedLicence = 0;

    void Initial();
    void SetEnable(bool enable);
    void SetTeamInfo(int index, int teamIndex, eKZPRolePos role, const std::string& uniform);
    void SetBaseInfo(int playerID, int licence, const std::string& name, eKZPPosition position,
                     int backNumber);
    void SetModel(KZPM3DModel* model);
    void SetView(eLiveCamMode mode);

    /// The kit alone; the manager starts it and waits.
    Routine SetUniform();
    /// Kit and look: stops any look routine of his and waits for a new one; the manager starts it and waits.
    Routine SetCustume();

    void LockRotation() { m_bIsForceRot = true; }
    void ReleaseRotation() { m_bIsForceRot = false; }

    /// Clears the match's figures, once at the start of each match.
    void ResetMatchFigures();

    bool IsGoalkeeper() const { return m_ePosition == eKZPPosition::GK; }
    bool IsBallHolder() const;

    void OnCreate() override;
    void OnFixedStep() override;
    void OnHide() override;

private:
    Routine DressLook();
    void Move(float dt);
    void Turn(float dt);
    void Highlight();
    /// In development, a line to where he is heading: yellow on the ball, cyan off it.
    void ShowHeading() const;
    int TableNumber() const;
    void DressKitOnly(int number);
};

} // namespace prxm2
