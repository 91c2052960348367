#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/tables/PlayerRows.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "live/tool/KZPToolColorPicker.h"
#include "live/tool/KZPToolSlider.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPM3DModel;

/// The look editor, the main object of the scene "Tool_Customizing": a developer picks a footballer from the
/// list of looks, shapes his face and body with a slider a morph, chooses his hair, skin and beard with their
/// colours, checks him at each level of detail, keeps the look in the table, writes the table over the file
/// that the game reads at its next start, and films a portrait of him under his licence.
class KZPToolCustomizingMain : public Component {
public:
    enum class eEditTab { Morph = 0, Hair = 1, Skin = 2, Etc = 3 };
    struct sUndoData {
        int index = 0;   ///< the morph
        float value = 0; ///< where its slider stood, 0 to 1
    };
    enum eViewToggle { Clothing, Hair, Ruler, Shadow, Animation, ViewToggles };

    static constexpr int iMorphSize = static_cast<int>(sDataPlayerCustomize::kMorphCount);
    static constexpr int sqr = 256; ///< the side of a portrait
    static constexpr int kSavePopup = 0;

    Ref<KZPM3DModel> mModel; ///< the live manager's template when none is given
    Ref<Object> m_trmRenderCamRoot;
    std::array<Ref<Camera3D>, 2> m_camRenderTex; ///< the view, which he looks at, and the portrait
    Ref<Picture> m_texView;
    Ref<Object> m_viewCard; ///< the grid of cards
    Ref<Object> m_prefCard;
    std::array<Ref<Label>, 2> m_lblPlayerInfo;
    Ref<Object> m_objNoCard;      ///< the hint shown until a card is chosen
    Ref<KZPCtrlCard> m_srcPlayer; ///< the card being edited
    Ref<Object> m_viewMorphController;
    Ref<Object> m_prefSlider;
    std::map<int, Ref<KZPToolSlider>> m_mapSliders; ///< by morph
    std::array<Ref<DropDown>, 2> m_popupSort;       ///< the first and second category
    Ref<Object> m_viewHairController;
    Ref<Object> m_prefHair;
    Ref<Object> m_viewSkinController;
    Ref<Object> m_prefSkin;
    Ref<Object> m_viewETCController;
    Ref<Object> m_prefETC;
    Ref<KZPToolColorPicker> m_ctrlColorPicker;
    std::array<Ref<Object>, 4> m_TabContents;
    std::array<Ref<Object>, 2> m_btnSave; ///< keep the look in the table, write the table
    std::array<Ref<Toggle>, ViewToggles> m_viewToggle;
    Ref<Object> mBtnUndoMorph;
    Ref<Object> m_objRuler;
    Ref<Label> m_lblLOD;
    Ref<Object> cameraLOD; ///< its distance from him picks his level of detail
    Ref<Slider> sliderLOD;
    Ref<Slider> sliderAnim;
    Ref<KZPToolSlider> sliderHairCutOff;
    Ref<KZPToolSlider> sliderHairGloss;

    bool bInitial = false; ///< the lists are built
    bool bLock = true;     ///< slider moves change nothing: until a card is loaded, and while one loads
    int currentSkinIdx = 0;
    int currentEtcIdx = 0;
    sDataPlayerCustomize m_curData;
    eEditTab curIndex = eEditTab::Morph;
    std::vector<sUndoData> undoMorph;
    bool undoingMorph = false;
    std::string tempCurHairName; ///< the hair put away while the hair is switched off
    Vec2 screenShot{0};          ///< the portrait camera's own resolution

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    void OnClickCard(int position);
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);
    void OnClickTab(int index);
    void OnChangeSort1();
    void OnChangeSort2();
    void OnChangeSliderMorph(int index);
    void OnPressedSliderMorph(int index);
    void OnClickUndoMorph();
    void OnClickResetMorph();
    void OnClickHair(int index);
    void OnClickSkin(int index);
    void OnClickETC(int index);
    void OnChangeSliderHairParamGloss();
    void OnChangeSliderHairParamCutOff();
    Color GetColorPicker() const;
    void OnChangeColorPicker();
    void OnChangeSliderLOD();
    void OnToggleViewClothing(bool on);
    void OnToggleViewHair(bool on);
    void OnToggleViewRuler(bool on);
    void OnToggleVieShadow(bool on);
    void OnTogglePlayAnim(bool on);
    void OnChangeSliderAnim();
    void OnRenderTextureDrag(Vec2 delta);
    void On3DCharacterDrag(Vec2 delta);
    void OnClickSave();
    void OnClickFileSave();
    void OnClickScreenShot();
    /// The entries' titles and the card's name are made in the language of their day.
    void OnLanguageChanged();

    /// Where the portrait of the card with that id is written: among the players' pictures of the game's
    /// sprites, which the screens look up by licence.
    static std::filesystem::path PortraitFile(int id);

private:
    struct sEntry {
        std::string name; ///< the hair's content name; empty for none
        Ref<Object> button;
    };

    void BuildLists();
    void TitleEntries();
    void ShowPlayerInfo();
    void SetUpStudio();
    void BuildCards();
    void BuildSliders();
    void BuildEntries(Object& view, const Object& prefab, std::vector<sEntry>& entries,
                      const std::vector<std::string>& names, const std::string& handler, int first);
    void SetCustomizing(int position);
    void ApplyLook(const sDataPlayerCustomize& look);
    void RefreshSliders();
    void RefreshMarks();
    void ShowMorphSliders();
    void RefreshUndo();
    void ShowSave(int button, bool show);
    bool IsSaveShown(int button) const;
    Routine ScreenShot(int id);

    std::vector<sEntry> m_hair;
    std::vector<sEntry> m_skin;
    std::vector<sEntry> m_etc;
    std::vector<Ref<KZPCtrlCard>> m_cards; ///< in the table's order
    int m_pendingCard = -1;                ///< chosen while the question of saving is open
    struct sPutAway {
        Color color;
        float gloss = 0;
        float cutOff = 0;
    } m_hairPutAway;
};

} // namespace prxm2
