/*
 * Edits the club's emblem on a preview and sends the result on apply. SetPopup loads the current
 * emblem and fills the tiles and the palette, and the tabs choose between frame, symbol and text.
 * The chosen parts live in m_iCurPart, while the colours and name live in the preview itself, so
 * each edit changes one of these and then repaints. The server hears nothing until OnClickApply.
 */
#include "growth/emblem/KZPCtrlPopupEmblem.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "growth/emblem/KZPCtrlItemEmblem.h"
#include "growth/emblem/KZPEmblemManager.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {
namespace {

constexpr int kFrameTab = KZPCtrlItemEmblem::kFrame;
constexpr int kTextTab = 2;
constexpr int kTabGroup = 17;

// Compares the squared distance, so 1e-10 allows a distance of 0.00001. One step of an 8-bit
// channel is about 0.004, so neighbouring palette colours still differ while rounding does not
// matter.
bool IsSameColor(Color a, Color b) {
    const glm::vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference) < 1e-10f;
}

bool FitsAnEmblem(char32_t character) {
    using namespace KZPGlobal;
    return !IsUnavailableChar(character) &&
           (IsEnglish(character) || IsNumeric(character) || IsDot(character) || IsBlank(character));
}

/// The text up to the first character that an emblem cannot carry.
std::string UsablePart(std::string_view text) {
    // Works on whole characters, so a multi-byte one is never cut in half. Everything after the
    // first misfit goes too: "AB#CD" becomes "AB".
    std::u32string characters = DecodeUtf8(text);
    characters.erase(std::ranges::find_if_not(characters, FitsAnEmblem), characters.end());
    return EncodeUtf8(characters);
}

// Changes only a to z; digits, dots and blanks pass through.
std::string InCapitals(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    }
    return text;
}

} // namespace

// The order matters: m_iCurPart is read from the emblem before FillTiles marks the current tiles,
// and both lists are filled before OnClickTab filters the tiles and marks the colours.
void KZPCtrlPopupEmblem::SetPopup() {
    OpenPopup();
    KZPPanel::InitToggle(kTabGroup);
    m_trmContents[0]->Show();

    const auto emblem = KZPClubManager::inst().GetEmblem();
    m_ctrlPreivew->SetEmblem(emblem, 0);
    KZPEmblemManager::inst().GetEmblemIcon(emblem, KZPEmblemManager::kShape, m_iCurPart[0], m_iCurPart[1], 0);
    FillTiles();
    FillPalette();
    OnClickTab(kFrameTab);
}

// SetPopup adds all tiles and colours afresh, so both lists are emptied here.
void KZPCtrlPopupEmblem::OnHide() {
    m_ctrlView->DeleteAllItem();
    m_ctrlColorView->DeleteAllItem();
}

// Frames and symbols share one list and are told apart by m_category. The type, 0 or 1, also
// indexes the counts, the templates and m_iCurPart.
void KZPCtrlPopupEmblem::FillTiles() {
    const KZPEmblemManager& emblems = KZPEmblemManager::inst();
    const std::array counts{static_cast<int>(emblems.m_prefEmblem.size()), emblems.m_SymbolCount};
    m_ctrlView->BeginAdd();
    for (const int type : {KZPCtrlItemEmblem::kFrame, KZPCtrlItemEmblem::kSymbol}) {
        for (int id = 0; id < counts[type]; ++id) {
            Object& row = m_ctrlView->Adding(*m_prefItem[type]);
            row.SetName(std::to_string(id));
            auto& tile = row.Require<KZPCtrlItemEmblem>();
            tile.m_category = type;
            tile.SetEmblemPartItem(type, GetObject(), id, id == m_iCurPart[type]);
        }
    }
    m_ctrlView->EndAdd();
}

void KZPCtrlPopupEmblem::FillPalette() {
    m_ctrlColorView->BeginAdd();
    for (int index = 0; const Color color : KZPColorManager::inst().m_clrTable) {
        Object& entry = m_ctrlColorView->Adding(*m_prefColorItem);
        entry.SetName(Format("btnTab{0}", index + 1));
        entry.FindChild("sprIcon")->Require<Sprite>().color = color;
        // The index moves on only here, after the name has used it, so the entry named btnTab1
        // reports colour 0.
        entry.Require<Button>().click.Add(GetObject(), "OnClickColor", index++);
    }
    m_ctrlColorView->EndAdd();
}

// The first two tab numbers equal the tile types, so comparing with m_category is enough. On the
// text tab, 2, no tile matches and all are hidden. Tiles already removed from the list keep a
// special name and must not be shown again.
void KZPCtrlPopupEmblem::OnClickTab(int tabIdx) {
    for (KZPCtrlItemEmblem* tile : m_ctrlView->GetObject().GetAllBelow<KZPCtrlItemEmblem>(true))
        tile->Show(tile->m_category == tabIdx && tile->Name() != KZPGridExtention::kRemoved);
    m_ctrlView->RefreshAllItem();
    m_iCurCategory = tabIdx;

    m_trmContents[0]->Show(tabIdx != kTextTab);
    m_trmContents[1]->Show(tabIdx == kTextTab);
    // The text box starts from the name on the preview, so text typed earlier but not submitted is
    // replaced.
    if (tabIdx == kTextTab)
        m_inputSentence->SetValue(m_ctrlPreivew->szName);
    else
        MarkColors();
}

// The ring marks the colour that this tab changes, and the dot the emblem's other colour.
void KZPCtrlPopupEmblem::MarkColors() {
    Color own = m_ctrlPreivew->clrBG;
    Color other = m_ctrlPreivew->clrSybol;
    if (m_iCurCategory != kFrameTab)
        std::swap(own, other);
    // The palette entries hold no colour of their own, so each is compared by the colour of its
    // icon. An emblem colour outside the palette leaves all entries unmarked.
    for (Toggle* entry : m_ctrlColorView->GetObject().GetAllBelow<Toggle>()) {
        const Color color = entry->GetObject().FindChild("sprIcon")->Require<Sprite>().color;
        entry->SetValueQuietly(IsSameColor(color, own));
        entry->GetObject().FindChild("sprOther")->Show(IsSameColor(color, other));
    }
}

void KZPCtrlPopupEmblem::OnClickColor(int colorIndex) {
    // A reference into the preview, so the assignment below changes the emblem's own colour;
    // ApplyPreview then makes it visible.
    Color& edited = m_iCurCategory == kFrameTab ? m_ctrlPreivew->clrBG : m_ctrlPreivew->clrSybol;
    edited = KZPColorManager::inst().m_clrTable.at(colorIndex);
    m_ctrlPreivew->ApplyPreview();
}

// A new shape replaces the drawn clone, which arrives unpainted, so ApplyPreview has to come
// second.
void KZPCtrlPopupEmblem::Choose(int part, int index) {
    m_iCurPart[part] = index;
    m_ctrlPreivew->SetEmblemPreview(Shape());
    m_ctrlPreivew->ApplyPreview();
}

std::string KZPCtrlPopupEmblem::Shape() const {
    return KZPEmblemManager::MakeEmblemParam(m_iCurPart[0], m_iCurPart[1]);
}

// Trims the box while the user types. The value is set quietly because this is itself the handler
// of its changes.
void KZPCtrlPopupEmblem::OnChangeSentence() {
    const std::string typed = m_inputSentence->Value();
    if (const std::string usable = UsablePart(typed); usable != typed)
        m_inputSentence->SetValueQuietly(usable);
}

// Checks the text once more and refuses it whole instead of trimming it. Capitals are made only
// here, so the box keeps the letters as typed.
void KZPCtrlPopupEmblem::OnSubmitSentence() {
    const std::string typed = m_inputSentence->Value();
    if (UsablePart(typed) != typed)
        return Toasts::Post(KZPDataManager::GetClientMessage(1));
    m_ctrlPreivew->szName = InCapitals(typed);
    m_ctrlPreivew->ApplyPreview();
}

// Everything sent comes from m_iCurPart and the preview, so the name is the one last submitted.
// The popup closes without waiting for the reply.
void KZPCtrlPopupEmblem::OnClickApply() {
    KZPWebServer::inst().RequestChangeEmblem(ParseInt(Shape()), Utils::ColorTo6Digits(m_ctrlPreivew->clrBG),
                                             Utils::ColorTo6Digits(m_ctrlPreivew->clrSybol),
                                             m_ctrlPreivew->szName);
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupEmblem, KZPCtrlPopup) {
    ENGINE_FIELDS(m_ctrlPreivew, m_ctrlView, m_prefItem, m_trmContents, m_ctrlColorView, m_prefColorItem,
                  m_inputSentence);
    ENGINE_HANDLERS(OnClickTab, OnClickColor, OnClickEmblemFrame, OnClickEmblemSysbol, OnChangeSentence,
                    OnSubmitSentence, OnClickApply);
}

} // namespace prxm2
