/*
 * Fills a player's profile and turns its sub-pages. Fixed facts such as height and nation come
 * from the data table's row for his licence, while the history and a changed back number come from
 * his record. A press arms the swipe, and a drag that is long enough turns one page and disarms
 * it. Toggles and swipes meet in OnClickTab, which shows one page and hides the others. Widgets
 * that a layout leaves out are skipped.
 */
#include "club/player/KZPCtrlPlayerInfo.h"

#include "club/ability/KZPCtrlPlayerAbility.h"
#include "core/KZPDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;

/// Of the table's feet, 1 to 3.
constexpr std::array<std::string_view, 3> kFeet{"L", "R", "LR"};

/// League goals, assists and matches, then the same of the world ranking.
constexpr std::array<Field, 6> kHistory{Field::NimbraLeagueSeasonGoal,   Field::NimbraLeagueSeasonAssist,
                                        Field::NimbraLeagueSeasonMatch,  Field::WorldRankingSeasonGoal,
                                        Field::WorldRankingSeasonAssist, Field::WorldRankingSeasonMatch};

/// A drag of more than this, in tenths of a unit across, turns the page.
constexpr float kSwipe = 2;
constexpr float kSwipeScale = -0.1f;

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

void KZPCtrlPlayerInfo::SetPlayerProfile(const CPlayer& player) {
    const KZPDataManager& data = KZPDataManager::inst();
    const int licence = player.Int(Field::License);
    const sDataPlayer& row = data.GetPlayer(licence);
    SetText(m_lblName, data.GetPlayerName(licence, eNameType::display));
    SetText(m_lblNation, KZPDataManager::GetString("nation", row.iNation));
    SetText(m_lblPosition, KZPDataManager::GetString("position", row.iPosition));
    if (m_sprNation)
        m_sprNation->SetSprite(Format("flag_{0}", row.iNation));
    SetText(m_lblHeight, Format("{0} cm", row.iHeight));
    SetText(m_lblWeight, Format("{0} kg", row.iWeight));
    const int number = player.Int(Field::No);
    // A record number of 0 counts as not set: with 0 in the record and 9 in the table the label
    // shows 9, with 23 in the record it shows 23.
    SetText(m_lblNo, std::to_string(number != 0 ? number : row.iNo));
    SetText(m_lblAge, std::to_string(row.iAge));
    // The table counts from 1, so 1 gives L and 3 gives LR. For other values the label keeps its
    // former text.
    if (row.iFoot >= 1 && row.iFoot <= std::ssize(kFeet))
        SetText(m_lblFootStyle, kFeet[row.iFoot - 1]);
}

void KZPCtrlPlayerInfo::SetPlayerAbility(const CPlayer& player) {
    if (m_ctrlAbility)
        m_ctrlAbility->SetPlayerAbility(player);
}

// Labels and fields are paired by place, so m_lblHistory must follow the order of kHistory.
void KZPCtrlPlayerInfo::SetPlayerHistory(const CPlayer& player) {
    for (size_t index = 0; index < kHistory.size(); ++index)
        SetText(m_lblHistory[index], std::to_string(player.Int(kHistory[index])));
}

void KZPCtrlPlayerInfo::OnClickTab(int index) {
    if (index < 0 || index >= static_cast<int>(kTabs))
        return;
    m_eCurrent = static_cast<eTab>(index);
    for (size_t page = 0; page < kTabs; ++page) {
        if (m_trmContents[page])
            m_trmContents[page]->Show(static_cast<int>(page) == index);
    }
    if (const Ref<Object>& page = m_trmContents[index]) {
        // The slide is played after the page has been shown. Unless OnClickNextTab has set
        // animSide to 1, the left slide is used.
        if (auto* animation = page->Get<Animation>())
            animation->Play(animSide == 1 ? "UI_PlayerProfile_Slide_Right" : "UI_PlayerProfile_Slide_Left");
    }
    // Moves the toggle along when the page was turned by a swipe.
    if (m_toogleTab[index])
        m_toogleTab[index]->SetValueQuietly(true);
    // The side counts for one turn only, so a later tap on a toggle does not inherit it.
    animSide = 0;
}

void KZPCtrlPlayerInfo::OnClickNextTab() {
    animSide = 1;
    // Wraps round: from the last page, (2 + 1) % 3 leads to page 0.
    OnClickTab((static_cast<int>(m_eCurrent) + 1) % static_cast<int>(kTabs));
    // One press turns one page at most, even if the finger drags on.
    bPressed = false;
}

void KZPCtrlPlayerInfo::OnClickPrevTab() {
    animSide = 0;
    // Adding kTabs before taking 1 away keeps the value from going negative: from page 0, (0 + 3 -
    // 1) % 3 gives page 2.
    OnClickTab((static_cast<int>(m_eCurrent) + static_cast<int>(kTabs) - 1) % static_cast<int>(kTabs));
    bPressed = false;
}

void KZPCtrlPlayerInfo::OnPressInfo(bool /*pressed*/) {
    bPressed = true;
}

void KZPCtrlPlayerInfo::OnDragInfo(Vec2 delta) {
    // The scale is negative, so a drag of -30 gives 3 and turns to the next page, while 30 gives
    // -3 and turns back. A drag of exactly 20 either way does nothing.
    const float distance = delta.x * kSwipeScale;
    if (!bPressed)
        return;
    if (distance < -kSwipe)
        OnClickPrevTab();
    else if (distance > kSwipe)
        OnClickNextTab();
}

void KZPCtrlPlayerInfo::UpdateControl() {
    OnClickTab(static_cast<int>(m_eCurrent));
}

ENGINE_COMPONENT(KZPCtrlPlayerInfo, KZPCtrl) {
    ENGINE_FIELDS(m_trmContents, m_toogleTab, m_lblName, m_lblNation, m_lblPosition, m_lblNo, m_lblHeight,
                  m_lblWeight, m_lblAge, m_lblFootStyle, m_sprNation, m_ctrlAbility, m_lblHistory);
    ENGINE_HANDLERS(OnClickTab, OnClickPrevTab, OnClickNextTab);
}

} // namespace prxm2
