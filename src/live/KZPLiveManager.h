#pragma once

#include <array>

#include "core/Singleton.h"
#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"

namespace engine {
class Camera3D;
}

namespace prxm2 {

class KZPM3DModel;

/// Owns the live match.
class KZPLiveManager : public Singleton<KZPLiveManager> {
public:
    /// While a match is played live. Nothing plays one yet, so it stays false.
    bool m_bIsEnable = false;

    std::array<Ref<KZPM3DModel>, 1> mPreviewModel; ///< the footballers that the 3D previews borrow
    Ref<Object> mRTCamRoot;                        ///< "PreviewCam", the root of the preview cameras

    /// Preview model i, or null before the pre-load has made it.
    KZPM3DModel* GetPreviewPlayer(int i) const;

    /// The camera "RTCam_Body" under the preview root, or null.
    Camera3D* GetPreviewCamera() const;

    /// Announces a match: builds both sides, hands them to the engine and tells the server. `players` is
    /// null for an arcade or national-team opponent. If the engine is missing or a side is unfit to play,
    /// tells the user instead, and gives false.
    bool BeginLiveMode(eKZPMatchType mode, std::shared_ptr<CClubInfo> club, const CPlayerList* players);

    /// Builds the two chosen sides and hands them to the engine. False, with no call, when one is unfit.
    static bool TransferTeamData();

private:
    static void MakeHomeTeam();
    static void MakeAwayTeam(std::shared_ptr<CClubInfo> club, const CPlayerList* players);
};

} // namespace prxm2
