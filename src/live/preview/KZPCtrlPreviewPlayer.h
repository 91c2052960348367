#pragma once

#include <array>

#include "club/player/PlayerPreview.h"
#include "growth/kit/KitPreview.h"
#include "live/players/KitDressing.h"
#include "ui/KZPCtrl.h"

namespace engine {
class Camera3D;
class Picture;
} // namespace engine

namespace prxm2 {

class KZPCtrlCard;
class KZPM3DModel;

/// One footballer in 3D inside a 2D screen: the live manager's preview model, filmed by its preview camera
/// into the picture. Dragging the picture turns him, and a tap makes him smile. Every preview borrows the
/// same model, so the licence and kit last dressed are remembered class-wide, and showing them again costs
/// nothing. A footballer without a look of his own is shown in the plain one of the live match.
class KZPCtrlPreviewPlayer : public KZPCtrl, public PlayerPreview, public KitPreview {
public:
    Ref<Picture> m_texPicture;
    Ref<Object> m_sprLoading;
    Ref<KZPCtrlCard> m_ctrlDetailCard; ///< optional: shown in place of the indicator while loading
    Ref<Camera3D> m_camRenderTex;      ///< its parent is the turntable
    Ref<KZPM3DModel> mModel;

    /// Shared by every preview for the length of a run.
    struct sShared {
        int mLicence = 0; ///< the licence and kit asked for now, and before
        int mUniformID = 0;
        int mOldLicence = 0;
        int mOldUniformID = 0;
        int dressedLicence = 0;  ///< whose look the model wears: set only when a look is put on whole
        sKitDressing dressedKit; ///< the kit and number the model wears
    };
    static sShared& Shared();

    bool mAsync = true; ///< one morph a frame
    bool m_isGK = false;
    int m_iBackNo = 0;
    std::array<int, 2> m_iMainLicense{}; ///< the edited preset's goalkeeper, and its captain (or play-maker)
    bool bPlayEmotion = false;
    bool bLoading = false;

    /// Licence 12002 stands in when the club has no main player.
    static constexpr int kStandInLicence = 12002;

    void OnShow() override;
    void OnHide() override;
    void OnFixedStep() override;
    void UpdateControl() override;
    void OnClick() override { OnClickPic(); }
    void OnDrag(Vec2 delta) override { OnDragPic(delta); }

    void ReadyPlayer(int license, int backNumber) override;
    void ReadyUniform(int uniformID, eUniformPos ePos) override;
    void RefreshPlayer(int backNumber) override;
    void SetEnableGlove(bool enable);
    void OnClickPic();
    void OnDragPic(Vec2 delta);
    void LoadingStart();
    void LoadingEnd();

private:
    void ComputeMainLicences();
    void TakeModel();
    void Restart();
    Routine StartCustomizing();
    Routine SetEmotion();
    void ApplyLookMaterials(const struct sDataPlayerCustomize& look);
    void ApplyKit();
    sKitDressing Kit() const; ///< the kit shown now, with his number
    void SetSmile(float weight);
    void TurnLight() const; ///< keeps the studio's light where the camera is
    void ClearSmile();

    /// What this preview was asked to show last. It is asked again at each showing: a hiding may have cut
    /// the dressing short, or another preview may have dressed the shared model since.
    struct sAsked {
        bool bUniform = false;
        int iLicence = 0;
        int iBackNo = 0;
        int iUniformID = 0;
        eUniformPos ePos = eUniformPos::Home;
    };
    std::optional<sAsked> m_asked;
};

} // namespace prxm2
