/*
 * Runs the editor in which a footballer's look is chosen, changed and kept. The first frame builds
 * the cards, sliders and entries; after that, clicks reach the handlers by name and change the
 * model at once. Morph edits are also written to `m_curData`, while hair, skin and beard are read
 * back from the model or the current indices on saving. Saving has two stages: OnClickSave puts
 * the look in the table in memory, and OnClickFileSave writes that table out. The two save buttons
 * double as the record of which stage is pending.
 */
#include "live/tool/KZPToolCustomizingMain.h"

#include <algorithm>

#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/character/Character.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "live/KZPLiveManager.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/tool/LookTable.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr std::string_view kTag = "KZPToolCustomizingMain";
constexpr float kLookAtCamera = 0.09f;
constexpr const char* kAll = "All";
constexpr const char* kReserve = "1000";
constexpr const char* kPlainTactics = "332522345233121321";

const KZPDataManager& Data() {
    return KZPDataManager::inst();
}

void ShowIf(const Ref<Object>& object, bool show) {
    if (object)
        object->Show(show);
}

void MarkEntry(Object& entry, bool on) {
    if (Object* mark = entry.FindChild("mark"))
        mark->Show(on);
}

/// The morph rows that the sliders stand for: in use, and not joint-corrective where those are off.
bool IsEdited(const sDataMorphInfo& row) {
    return row.bUse && (KZPM3DModel::g_bUseJCT || !row.isJCT);
}

/// A hair slider reads as its value, from 0 to 1.
void ShowHairParameter(const Ref<KZPToolSlider>& slider, float value) {
    // The text is taken from the slider after it has moved, so both show the same value.
    if (!slider)
        return;
    slider->ShowValue(value);
    if (slider->m_lblValue)
        slider->m_lblValue->SetText(Format("{0:0.00}", slider->Value()));
}

// Text that is no number counts as 0, so such a look gets the first skin or beard entry.
int IndexOf(std::string_view text) {
    return TryParseInt(text).value_or(0);
}

} // namespace

void KZPToolCustomizingMain::OnCreate() {
    // The editor lies where the screens would, and its scene has none: the Login screen is not asked for.
    if (auto* screens = World::Find<KZPPanelManager>())
        screens->SetCurPanel(eKZPPanel::None);
}

// The tables must be read here, before the first frame, because BuildLists makes its cards and
// sliders from them.
void KZPToolCustomizingMain::OnStart() {
    KZPDataManager& data = KZPDataManager::inst();
    data.ReadPlayerCustomize();
    data.ReadMorphInfo();
    // The second filter has nothing but "All" to offer until OnChangeSort1 finds subcategories for
    // it.
    if (m_popupSort[1])
        if (auto* button = m_popupSort[1]->GetObject().Get<Button>())
            button->SetEnabled(false);
    // A model that is already assigned wins; otherwise the live manager's player is edited.
    if (!mModel)
        if (Object* prefab = KZPLiveManager::inst().GetPrefabPlayer())
            mModel = prefab->Get<KZPM3DModel>();
}

void KZPToolCustomizingMain::OnFixedStep() {
    if (!mModel || !m_camRenderTex[0])
        return;
    // The camera is passed where the animator expects the ball, so the footballer looks at the
    // viewer.
    if (auto* animator = mModel->GetObject().Get<KZPLiveAnimator>())
        animator->SetLookAtBall(&m_camRenderTex[0]->GetObject(), kLookAtCamera);
}

void KZPToolCustomizingMain::OnFrame() {
    // The frame that builds the lists does nothing else; the undo keys, Ctrl+Shift+Z, work from
    // the next one.
    if (!bInitial) {
        BuildLists();
        return;
    }
    if (Input::WasKeyPressed(Key::Z) && Input::IsControlHeld() && Input::IsShiftHeld())
        OnClickUndoMorph();
}

// Building the lists, in the first frame.

void KZPToolCustomizingMain::BuildLists() {
    // Set before the model is checked, so a missing model is logged once and not again in each
    // frame.
    bInitial = true;
    if (!mModel)
        return Utils::LogError(kTag, "there is no footballer to edit");
    // All tabs are shown while their contents are made; OnClickTab at the end hides all but one.
    for (const Ref<Object>& tab : m_TabContents)
        ShowIf(tab, true);
    SetUpStudio();
    BuildCards();
    BuildSliders();

    // The entries are titled once they are all made.
    std::vector<std::string> hair(1);
    // The list starts with one empty name, which stands for the bald head. That is why the hair
    // entries are numbered from -1: the first real hair gets 0.
    if (mModel) {
        for (const CharacterItem* item : mModel->GetManager()->Items(ItemKind::Hair))
            hair.push_back(item->contentName);
    }
    // Skins and beards have no names of their own here, just a count; TitleEntries words them by
    // index.
    const auto count = [](const auto& textures) { return std::vector<std::string>(textures.size()); };
    BuildEntries(*m_viewHairController, *m_prefHair, m_hair, hair, "OnClickHair", -1);
    BuildEntries(*m_viewSkinController, *m_prefSkin, m_skin, count(mModel->texRegisterSkin), "OnClickSkin",
                 0);
    BuildEntries(*m_viewETCController, *m_prefETC, m_etc, count(mModel->texRegisterETC), "OnClickETC", 0);
    TitleEntries();

    ShowSave(0, false);
    ShowSave(1, false);
    m_srcPlayer = nullptr;
    OnClickTab(static_cast<int>(eEditTab::Morph));
    RefreshUndo();
}

void KZPToolCustomizingMain::TitleEntries() {
    // An entry without a button or a title label is passed over.
    const auto title = [](const sEntry& entry, const std::string& text) {
        if (Object* label = entry.button ? entry.button->FindChild("title") : nullptr)
            label->Require<Label>().SetText(text);
    };
    for (const sEntry& entry : m_hair)
        title(entry, entry.name.empty() ? KZPDataManager::GetString("label", "lookBald") : entry.name);
    for (int index = 0; index < std::ssize(m_skin); ++index) {
        // An index without a texture keeps its entry and is titled "Null", so the numbers still
        // match the model's lists.
        const bool has =
            mModel && index < std::ssize(mModel->texRegisterSkin) && mModel->texRegisterSkin[index];
        title(m_skin[index],
              Format("{0}. {1}", index,
                     has ? Format(KZPDataManager::GetString("label", "lookFace"), index + 1) : "Null"));
    }
    for (int index = 0; index < std::ssize(m_etc); ++index) {
        const std::string name = KZPDataManager::GetString("label", Format("lookBeard{0}", index));
        // A beard needs both a texture and a text for its number; a missing text is recognised by
        // the value that GetString gives for it.
        const bool has = mModel && index < std::ssize(mModel->texRegisterETC) &&
                         mModel->texRegisterETC[index] && name != KZPDataManager::kMissingText;
        title(m_etc[index], Format("{0}. {1}", index, has ? name : "Null"));
    }
}

void KZPToolCustomizingMain::OnLanguageChanged() {
    // Nothing has a title before the first frame, and BuildLists will use the new language anyway.
    if (!bInitial)
        return;
    TitleEntries();
    if (m_srcPlayer)
        ShowPlayerInfo();
}

void KZPToolCustomizingMain::BuildCards() {
    Object& grid = *m_viewCard;
    const KZPDataManager& data = Data();
    auto* group = grid.Get<KZPCheckbox>();
    // The running position is what a card's button sends to OnClickCard, which uses it as an index
    // into `m_cards`. Both must therefore grow together, once for each row of the table.
    int position = 0;
    for (const sDataPlayerCustomize& look : data.m_mapPlayerCustomize) {
        using enum eKZPMSGPlayer;
        CPlayer record;
        record.Set(ID, look.iID);
        record.Set(License, data.GetPlayer(look.iID).iLicenseID);
        record.Set(Name, data.GetPlayerName(look.iID, eNameType::full));
        record.Set(Formation, kReserve);
        record.Set(PrivateTactics, kPlainTactics);
        // The card names itself after its id.
        Object& object = grid.AddClone(*m_prefCard);
        object.Show();
        KZPCtrlCard& card = object.Require<KZPCtrlCard>();
        card.SetPlayerData(record, true);
        if (auto* button = object.Get<KZPButtonMessage>()) {
            button->target = GetObject();
            button->functionName = "OnClickCard";
            button->parameter = position;
        }
        // All the cards share the grid's checkbox as their group, with the position as their id
        // within it.
        if (auto* option = object.Get<KZPCheckboxOption>()) {
            option->m_iID = position;
            option->m_listRoot = group;
        }
        m_cards.emplace_back(card);
        ++position;
    }
}

void KZPToolCustomizingMain::BuildSliders() {
    int shown = 0;
    for (const sDataMorphInfo& row : Data().m_mapMorphInfo) {
        if (!IsEdited(row))
            continue;
        Object& object = m_viewMorphController->AddClone(*m_prefSlider);
        object.SetName(row.szName);
        object.Show();
        KZPToolSlider& slider = object.Require<KZPToolSlider>();
        // A row without a translated name shows its plain one.
        const std::string& title = row.szTransName.empty() ? row.szName : row.szTransName;
        slider.InitSlider(&GetObject(), "OnChangeSliderMorph", row.iID, row.szCategory2, title, row.iMax);
        // A two-sided slider drives two morphs, and the second is the one with the next id: row 40
        // would pair with 41. The pair relies on the table keeping such rows together.
        if (row.bBothsides)
            slider.SetBothSidesSlider(row.iID + 1);
        // Keyed by the morph's id, which is also the number that the slider's messages carry.
        m_mapSliders[row.iID] = slider;
        ++shown;
    }
    Utils::Log(kTag, Format("Active Morph Count : {0}", shown));

    // Each first category is listed once, in the order of the table, after "All".
    std::vector<std::string> categories{kAll};
    for (const sDataMorphInfo& row : Data().m_mapMorphInfo)
        if (IsEdited(row) && std::ranges::find(categories, row.szCategory1) == categories.end())
            categories.push_back(row.szCategory1);
    if (m_popupSort[0] && m_popupSort[1]) {
        m_popupSort[0]->SetItems(categories);
        m_popupSort[1]->SetItems({kAll});
    }
}

// Makes one clickable entry for each name. The number sent to the handler is `first` plus the
// place, so hair sends -1 for its first entry while skins and beards send 0.
void KZPToolCustomizingMain::BuildEntries(Object& view, const Object& prefab, std::vector<sEntry>& entries,
                                          const std::vector<std::string>& names, const std::string& handler,
                                          int first) {
    for (int at = 0; at < std::ssize(names); ++at) {
        Object& object = view.AddClone(prefab);
        object.SetName(std::to_string(first + at));
        object.Show();
        if (auto* button = object.Get<KZPButtonMessage>()) {
            button->target = GetObject();
            button->functionName = handler;
            button->parameter = first + at;
        }
        MarkEntry(object, false);
        // The place in `entries` is the place in `names`; TitleEntries and RefreshMarks depend on
        // that order.
        entries.push_back({names[at], object});
    }
}

// Cards.

void KZPToolCustomizingMain::OnClickCard(int position) {
    if (position < 0 || position >= std::ssize(m_cards))
        return;
    // With unsaved changes the switch waits for the user's answer: the position is put aside, and
    // one of the two popup handlers takes it up again.
    if (IsSaveShown(0) && m_srcPlayer) {
        m_pendingCard = position;
        KZPCtrlManager::inst().ActivePopup(kSavePopup, &GetObject(), ePopupType::Confirm,
                                           KZPDataManager::GetString("label", "lookSaveChanges"));
        return;
    }
    SetCustomizing(position);
}

void KZPToolCustomizingMain::OnPopupOK(int handle) {
    if (handle != kSavePopup)
        return;
    // The current look must be kept before SetCustomizing, which replaces `m_curData` with the
    // next card's look.
    OnClickSave();
    // Taking the position out resets it to -1, which SetCustomizing ignores, so a repeated answer
    // changes nothing.
    SetCustomizing(std::exchange(m_pendingCard, -1));
}

void KZPToolCustomizingMain::OnPopupCancel(int handle) {
    // Cancel turns down the saving, not the switch: the new card is loaded and the changes are
    // dropped.
    if (handle == kSavePopup)
        SetCustomizing(std::exchange(m_pendingCard, -1));
}

void KZPToolCustomizingMain::SetCustomizing(int position) {
    if (position < 0 || position >= std::ssize(m_cards) || !m_cards[position] || !mModel)
        return;
    // While this is set, the morph handlers ignore the sliders, so filling them in is taken
    // neither for an edit nor for an undo step.
    bLock = true;
    if (m_viewToggle[Hair])
        m_viewToggle[Hair]->SetValue(true);
    if (sliderLOD)
        sliderLOD->SetValueQuietly(0);
    mModel->GetManager()->SetLODValue(1);
    // The finest level is shown now, whichever the camera found last.
    mModel->curLodLevel = mModel->tempLodLevel = 0;
    if (m_lblLOD)
        m_lblLOD->SetText(Format(KZPDataManager::GetString("label", "lookLOD"), 0));

    // Must come before ShowPlayerInfo, which reads the card through this member without a check.
    m_srcPlayer = m_cards[position];
    const int licence = m_srcPlayer->GetLicense();
    ShowPlayerInfo();

    // A copy: keeping a look replaces the table's row.
    const sDataPlayerCustomize look = Data().GetPlayerCustomize(licence);
    ApplyLook(look);

    // Opening the current tab again makes its sliders, colour picker and marks show the new look.
    OnClickTab(static_cast<int>(curIndex));
    bLock = false;
    // Cleared after the controls were filled in, so a freshly loaded look starts as unchanged.
    ShowSave(0, false);
    // The steps belong to the former footballer and would otherwise be played back on this one.
    undoMorph.clear();
    RefreshUndo();
    mModel->GetManager()->SetLODValue(1);
    mModel->MakeDirty();

    m_curData = look;
    // The morphs are read back from the model, so `m_curData` starts from what the model holds and
    // not from the table's numbers.
    mModel->GetMorphValueAll(m_curData.afMorphData);
}

// Needs a chosen card; OnLanguageChanged checks for one before it calls this.
void KZPToolCustomizingMain::ShowPlayerInfo() {
    const int licence = m_srcPlayer->GetLicense();
    const sDataPlayer& player = Data().GetPlayer(licence);
    ShowIf(m_objNoCard, false);
    for (const Ref<Label>& label : m_lblPlayerInfo)
        label->GetObject().Show();
    m_lblPlayerInfo[0]->SetText(Format("{0}. {1}", licence, Data().GetPlayerName(licence, eNameType::full)));
    m_lblPlayerInfo[1]->SetText(Format("{0}cm/{1}kg", player.iHeight, player.iWeight));
}

void KZPToolCustomizingMain::ApplyLook(const sDataPlayerCustomize& look) {
    KZPM3DModel& model = *mModel;
    // Starts from a neutral face, so nothing of the previous footballer remains.
    model.ResetAllMorphs();
    model.SetMorphValueAll(look.afMorphData);
    model.SetVisibleHair(look.szHairName);
    model.SetHairColor(Utils::HexToColor(look.szHairOpt));
    model.SetHairParamGloss(look.fHairOpt2);
    model.SetHairParamCutOff(look.fHairOpt3);
    // The indices are remembered because RefreshMarks and OnClickSave read them here and do not
    // ask the model.
    currentSkinIdx = IndexOf(look.szBodyType);
    currentEtcIdx = IndexOf(look.szEtc);
    model.SetSkinMaterial(currentSkinIdx);
    model.SetSkinColor(Utils::HexToColor(look.szBodyOpt));
    model.SetEtcMaterial(currentEtcIdx);
}

// Tabs and the sliders' filters.

void KZPToolCustomizingMain::OnClickTab(int index) {
    curIndex = static_cast<eEditTab>(std::clamp(index, 0, 3));
    for (int tab = 0; tab < std::ssize(m_TabContents); ++tab)
        ShowIf(m_TabContents[tab], tab == index);
    // Hair is switched on with each change of tab, and on the hair tab its button is disabled too,
    // so it cannot be hidden while it is being edited.
    if (Toggle* hair = m_viewToggle[Hair].Get()) {
        if (auto* button = hair->GetObject().Get<Button>())
            button->SetEnabled(curIndex != eEditTab::Hair);
        hair->SetValue(true);
    }
    const bool picker = curIndex == eEditTab::Hair || curIndex == eEditTab::Skin;
    if (m_ctrlColorPicker) {
        m_ctrlColorPicker->GetObject().Show(picker);
        // The picker is set quietly, so opening a tab does not count as a change of colour.
        if (picker)
            m_ctrlColorPicker->SetValue(GetColorPicker());
    }
    if (curIndex == eEditTab::Hair && mModel) {
        ShowHairParameter(sliderHairGloss, mModel->GetHairParamGloss());
        // The slider covers twice the model's value: a cut-off of 0.3 is shown as 0.60. The
        // handlers halve it again on the way back.
        ShowHairParameter(sliderHairCutOff, mModel->GetHairParamCutOff() * 2);
    }
    // The morph sliders are brought up to date only when their tab opens, so they may lag behind
    // the model while another tab is shown.
    if (curIndex == eEditTab::Morph)
        RefreshSliders();
    RefreshMarks();
}

void KZPToolCustomizingMain::RefreshSliders() {
    if (!mModel)
        return;
    for (const auto& [id, slider] : m_mapSliders) {
        if (!slider)
            continue;
        const bool reverse = Data().GetMorphInfo(id).bReverse;
        const float first = mModel->GetMorphValue(id);
        // One slider can show two morphs, so both values go into its place; a one-sided slider
        // passes 0 for the second.
        const float second = slider->isBothSides ? mModel->GetMorphValue(slider->m_rightIndex) : 0;
        slider->ShowValue(SliderPlace(first, second, slider->isBothSides, reverse));
    }
}

void KZPToolCustomizingMain::RefreshMarks() {
    // Hair is matched by name and not by index. No visible hair gives an empty name, which marks
    // the bald entry.
    const std::string hair = mModel ? mModel->GetVisibleHair() : std::string();
    for (const sEntry& entry : m_hair)
        MarkEntry(*entry.button, entry.name == hair);
    for (int index = 0; index < std::ssize(m_skin); ++index)
        MarkEntry(*m_skin[index].button, index == currentSkinIdx);
    for (int index = 0; index < std::ssize(m_etc); ++index)
        MarkEntry(*m_etc[index].button, index == currentEtcIdx);
}

void KZPToolCustomizingMain::OnChangeSort1() {
    if (!bInitial || !m_popupSort[0] || !m_popupSort[1])
        return;
    const std::vector<std::string>& first = m_popupSort[0]->Items();
    const int chosen = m_popupSort[0]->Selected();
    // With nothing selected, the filter counts as "All".
    const std::string category = chosen >= 0 ? first[chosen] : kAll;
    std::vector<std::string> second{kAll};
    for (const sDataMorphInfo& row : Data().m_mapMorphInfo) {
        // A row without a second category adds no choice, so its slider is found only while the
        // second filter stands at "All".
        if (!IsEdited(row) || (category != kAll && row.szCategory1 != category) || row.szCategory2.empty())
            continue;
        if (std::ranges::find(second, row.szCategory2) == second.end())
            second.push_back(row.szCategory2);
    }
    // The second list is rebuilt from the rows that pass the first filter, before the sliders are
    // shown by both.
    m_popupSort[1]->SetItems(second);
    if (auto* button = m_popupSort[1]->GetObject().Get<Button>())
        button->SetEnabled(second.size() > 1);
    ShowMorphSliders();
}

void KZPToolCustomizingMain::OnChangeSort2() {
    if (bInitial)
        ShowMorphSliders();
}

void KZPToolCustomizingMain::ShowMorphSliders() {
    // A filter that is missing or has no selection lets everything through.
    const auto chosen = [](const Ref<DropDown>& filter) {
        const int at = filter ? filter->Selected() : -1;
        return at >= 0 ? filter->Items()[at] : std::string(kAll);
    };
    const std::string first = chosen(m_popupSort[0]);
    const std::string second = chosen(m_popupSort[1]);
    for (const auto& [id, slider] : m_mapSliders) {
        const sDataMorphInfo& row = Data().GetMorphInfo(id);
        // A slider must pass both filters; "All" passes any category.
        const bool shown =
            (first == kAll || row.szCategory1 == first) && (second == kAll || row.szCategory2 == second);
        slider->GetObject().Show(shown);
    }
}

// Morphs and undo.

void KZPToolCustomizingMain::OnChangeSliderMorph(int index) {
    const auto found = m_mapSliders.find(index);
    // Loading a look moves the sliders under `bLock`, and those moves must not write back to the
    // model.
    if (bLock || !mModel || found == m_mapSliders.end() || !found->second)
        return;
    const KZPToolSlider& slider = *found->second;
    // The reverse of what RefreshSliders does: one slider position is split into the values of its
    // one or two morphs.
    const auto [first, second] =
        SliderMorphs(slider.Value(), slider.isBothSides, Data().GetMorphInfo(index).bReverse);
    const auto set = [&](int morph, float value) {
        // The id comes from the table and indexes a fixed array, so one outside the morph range is
        // dropped.
        if (morph < 0 || morph >= iMorphSize)
            return;
        mModel->SetMorphValue(value, morph);
        // The look to be saved is kept in step with the model here, because OnClickSave does not
        // read the morphs again.
        m_curData.afMorphData[static_cast<size_t>(morph)] = value;
    };
    set(index, first);
    if (slider.isBothSides)
        set(slider.m_rightIndex, second);
    ShowSave(0, true);
}

void KZPToolCustomizingMain::OnPressedSliderMorph(int index) {
    const auto found = m_mapSliders.find(index);
    // `undoingMorph` keeps a move made by the undo itself from being recorded as a new step.
    if (bLock || undoingMorph || found == m_mapSliders.end() || !found->second)
        return;
    // One step is stored for each press, with the value from before it, so a whole drag is undone
    // at once.
    undoMorph.push_back({index, found->second->ValueBeforePress()});
    RefreshUndo();
}

void KZPToolCustomizingMain::OnClickUndoMorph() {
    if (undoMorph.empty())
        return;
    // Copied, since the entry is gone after `pop_back`.
    const sUndoData last = undoMorph.back();
    undoMorph.pop_back();
    if (const auto found = m_mapSliders.find(last.index); found != m_mapSliders.end() && found->second) {
        undoingMorph = true;
        // The slider is moved and not the model: only presses are ignored during an undo, so
        // OnChangeSliderMorph can still pass the old value on.
        found->second->SetSlider(last.value);
        undoingMorph = false;
    }
    RefreshUndo();
}

void KZPToolCustomizingMain::OnClickResetMorph() {
    if (!mModel)
        return;
    mModel->ResetAllMorphs();
    // The reset takes the hair off as well, which is why the marks are refreshed below.
    mModel->SetVisibleHair("");
    // Each slider goes to where it stands for no morph: the start, or the middle of a two-sided one.
    for (const auto& [id, slider] : m_mapSliders)
        if (slider)
            slider->SetSlider(SliderPlace(0, 0, slider->isBothSides, Data().GetMorphInfo(id).bReverse));
    // Cleared after the sliders have moved, so steps recorded by those moves are dropped too.
    undoMorph.clear();
    RefreshUndo();
    RefreshMarks();
}

void KZPToolCustomizingMain::RefreshUndo() {
    ShowIf(mBtnUndoMorph, !undoMorph.empty());
}

// Hair, skin and beard.

void KZPToolCustomizingMain::OnClickHair(int index) {
    // The bald entry sends -1, so the number is shifted by one to give the place in `m_hair`.
    const int at = index + 1;
    if (!mModel || at < 0 || at >= std::ssize(m_hair))
        return;
    mModel->SetVisibleHair(m_hair[at].name);
    // The new hair takes over the colour, gloss and cut-off that the controls show, so trying out
    // styles keeps the settings.
    if (m_ctrlColorPicker)
        mModel->SetHairColor(m_ctrlColorPicker->Value());
    if (sliderHairGloss)
        mModel->SetHairParamGloss(sliderHairGloss->Value());
    if (sliderHairCutOff)
        mModel->SetHairParamCutOff(sliderHairCutOff->Value() * 0.5f);
    mModel->GetManager()->SetLODValue(1);
    mModel->MakeDirty();
    ShowSave(0, true);
    RefreshMarks();
}

void KZPToolCustomizingMain::OnClickSkin(int index) {
    // Entries titled "Null" have no texture, and a click on one changes nothing.
    if (!mModel || index < 0 || index >= std::ssize(mModel->texRegisterSkin) ||
        !mModel->texRegisterSkin[index])
        return;
    mModel->SetSkinMaterial(index);
    if (m_ctrlColorPicker)
        mModel->SetSkinColor(m_ctrlColorPicker->Value());
    // Kept for the marks and for saving, which both go by this index.
    currentSkinIdx = index;
    ShowSave(0, true);
    RefreshMarks();
}

void KZPToolCustomizingMain::OnClickETC(int index) {
    // Only the range is checked here: unlike a skin, a beard entry without a texture can be
    // chosen.
    if (!mModel || index < 0 || index >= std::ssize(mModel->texRegisterETC))
        return;
    mModel->SetEtcMaterial(index);
    currentEtcIdx = index;
    ShowSave(0, true);
    RefreshMarks();
}

void KZPToolCustomizingMain::OnChangeSliderHairParamGloss() {
    if (!mModel || !sliderHairGloss)
        return;
    const float gloss = sliderHairGloss->Value();
    mModel->SetHairParamGloss(gloss);
    ShowHairParameter(sliderHairGloss, gloss);
    ShowSave(0, true);
}

void KZPToolCustomizingMain::OnChangeSliderHairParamCutOff() {
    if (!mModel || !sliderHairCutOff)
        return;
    // The value never falls below 0.01, so a slider at 0 gives the model 0.005 and reads 0.01. The
    // slider itself is not moved.
    const float cutOff = std::max(0.01f, sliderHairCutOff->Value());
    mModel->SetHairParamCutOff(cutOff * 0.5f);
    if (sliderHairCutOff->m_lblValue)
        sliderHairCutOff->m_lblValue->SetText(Format("{0:0.00}", cutOff));
    ShowSave(0, true);
}

Color KZPToolCustomizingMain::GetColorPicker() const {
    if (!mModel)
        return kWhite;
    // Only the two tabs with a picker have a colour to show; the others get white.
    switch (curIndex) {
    case eEditTab::Skin: return mModel->GetSkinColor();
    case eEditTab::Hair: return mModel->GetHairColor();
    default: return kWhite;
    }
}

void KZPToolCustomizingMain::OnChangeColorPicker() {
    if (!mModel || !m_ctrlColorPicker)
        return;
    const Color color = m_ctrlColorPicker->Value();
    // The open tab decides what the one picker colours.
    if (curIndex == eEditTab::Skin)
        mModel->SetSkinColor(color);
    else if (curIndex == eEditTab::Hair)
        mModel->SetHairColor(color);
    ShowSave(0, true);
}

// Saving.

void KZPToolCustomizingMain::OnClickSave() {
    // Clothing and hair are switched back on before anything else, even when there is no look to
    // save.
    for (const eViewToggle shown : {Clothing, Hair})
        if (m_viewToggle[shown])
            m_viewToggle[shown]->SetValue(true);
    if (!m_srcPlayer || !mModel)
        return;
    const sDataPlayerCustomize& row = Data().GetPlayerCustomize(m_srcPlayer->GetID());
    if (row.szName.empty())
        return; // a look is kept under a footballer's name, and a card of no footballer has none
    // The id and name come from the table's row, so the look goes back under the same footballer.
    // The row is a reference into that table, so its fields are copied before `Put` replaces it.
    m_curData.iID = row.iID;
    m_curData.szName = row.szName;
    m_curData.szHairName = mModel->GetVisibleHair();
    m_curData.szHairOpt = Utils::ColorToHex(mModel->GetHairColor());
    m_curData.fHairOpt2 = mModel->GetHairParamGloss();
    // Stored on the model's scale, half of what the slider shows; ApplyLook hands it back
    // unchanged.
    m_curData.fHairOpt3 = mModel->GetHairParamCutOff();
    // The skin and beard are kept as text, which ApplyLook turns back into numbers with IndexOf.
    m_curData.szBodyType = std::to_string(currentSkinIdx);
    m_curData.szBodyOpt = Utils::ColorToHex(mModel->GetSkinColor());
    m_curData.szEtc = std::to_string(currentEtcIdx);
    KZPDataManager::inst().m_mapPlayerCustomize.Put(m_curData.szName, m_curData);
    // The look is now in the table in memory, so its button goes and the one for writing the file
    // appears.
    ShowSave(0, false);
    ShowSave(1, true);
}

void KZPToolCustomizingMain::OnClickFileSave() {
    // The number of morphs to write comes from the model, or is the full `iMorphSize` when there
    // is none.
    const int morphs = mModel ? mModel->GetManager()->MorphCount() : iMorphSize;
    // A table that could not be written is still unsaved, and says so: the error is in the log.
    if (!SavePlayerCustomizeTable(Data(), morphs))
        return;
    ShowSave(0, false);
    ShowSave(1, false);
}

void KZPToolCustomizingMain::ShowSave(int button, bool show) {
    ShowIf(m_btnSave[button], show);
}

bool KZPToolCustomizingMain::IsSaveShown(int button) const {
    // Being visible is what marks a look as unsaved. Without the button nothing counts as unsaved,
    // and OnClickCard then switches without asking.
    return m_btnSave[button] && m_btnSave[button]->IsActive();
}

ENGINE_COMPONENT(KZPToolCustomizingMain, Component) {
    ENGINE_FIELDS(m_texView, m_viewCard, m_prefCard, m_lblPlayerInfo, m_objNoCard, m_viewMorphController,
                  m_prefSlider, m_popupSort, m_viewHairController, m_prefHair, m_viewSkinController,
                  m_prefSkin, m_viewETCController, m_prefETC, m_ctrlColorPicker, m_TabContents, m_btnSave,
                  m_viewToggle, mBtnUndoMorph, m_lblLOD, sliderLOD, sliderAnim, sliderHairCutOff,
                  sliderHairGloss);
    // The lists address their handlers by text, such as "OnClickHair", so a renamed handler has to
    // change both here and where its name is passed.
    ENGINE_HANDLERS(OnClickCard, OnPopupOK, OnPopupCancel, OnClickTab, OnChangeSort1, OnChangeSort2,
                    OnChangeSliderMorph, OnPressedSliderMorph, OnClickUndoMorph, OnClickResetMorph,
                    OnClickHair, OnClickSkin, OnClickETC, OnChangeSliderHairParamGloss,
                    OnChangeSliderHairParamCutOff, OnChangeColorPicker, OnChangeSliderLOD,
                    OnToggleViewClothing, OnToggleViewHair, OnToggleViewRuler, OnToggleVieShadow,
                    OnTogglePlayAnim, OnChangeSliderAnim, OnRenderTextureDrag, On3DCharacterDrag, OnClickSave,
                    OnClickFileSave, OnClickScreenShot, OnLanguageChanged);
}

} // namespace prxm2
