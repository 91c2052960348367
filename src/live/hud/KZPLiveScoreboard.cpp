/*
 * Draws both clubs, the score and the clock from one game state and the club data of the two
 * sides. SetScoreboard gathers what it needs into two Side values, the user's club at index 0 and
 * the opponent at 1, then one loop writes each into the widgets of the same index. Texts and
 * colours are written on each call, while emblems first go through the m_shownEmblem cache.
 */
#include "live/hud/KZPLiveScoreboard.h"

#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPEmblemManager.h"
#include "live/teams/KZPLiveTeam.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGClubInfo;

constexpr int kColorParam = 2; ///< EmblemParam2, the club's second colour

/// What one side shows.
struct Side {
    std::array<std::string, 4> emblem;
    std::string name;
    std::string nation;
    int score = 0;
    Color color;
};

// Runs `fill` only if that side has a widget, so a short array or an empty reference drops the
// item and the lambdas can use their argument unchecked.
template <typename Part, typename Fill>
void Put(const std::vector<Ref<Part>>& parts, size_t side, Fill&& fill) {
    if (side < parts.size() && parts[side])
        fill(*parts[side]);
}

} // namespace

Color KZPLiveScoreboard::HomeColor(std::span<const std::string> emblem) {
    return Utils::HexToColor(KZPEmblemManager::GetEmblemParam(emblem, kColorParam, 0));
}

Color KZPLiveScoreboard::AwayColor(const std::string& stored) {
    return Utils::HexToColor(stored);
}

void KZPLiveScoreboard::SetScoreboard(const sGameState& state) {
    Show();
    const KZPClubManager& club = KZPClubManager::inst();
    const CClubInfo& away = *KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo;
    // The home side comes first here, but iScore holds the away side at 0, hence the named
    // constants: an iScore of {2, 3} puts 3 on the left.
    const std::array<Side, 2> sides{{
        {club.GetEmblem(), club.GetClubSTR(Field::Name),
         KZPGlobal::ParseClubNation(club.GetClubSTR(Field::Nation)), state.iScore[sGameState::kHome],
         HomeColor(club.GetEmblem())},
        {away.Texts<4>(Field::Emblem), away.Text(Field::Name),
         KZPGlobal::ParseClubNation(away.Text(Field::Nation)), state.iScore[sGameState::kAway],
         AwayColor(away.Text(Field::EmblemParam2))},
    }};
    for (size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        // An optional without a value differs from any array, so the first call sets both emblems,
        // even from blank codes.
        if (m_shownEmblem[index] != side.emblem) {
            Put(m_ctrlEmblem, index, [&](KZPCtrlEmblem& emblem) { emblem.SetEmblem(side.emblem, 0); });
            m_shownEmblem[index] = side.emblem;
        }
        Put(m_lblName, index, [&](Label& label) { label.SetText(side.name); });
        Put(m_lblNation, index, [&](Label& label) { label.SetText(side.nation); });
        Put(m_lblScore, index, [&](Label& label) { label.SetText(std::to_string(side.score)); });
        Put(m_sprTeamColor, index, [&](Sprite& sprite) { sprite.color = side.color; });
    }
    // Both parts are padded to two digits: minute 7, second 5 reads "07:05".
    if (m_lblTime)
        m_lblTime->SetText(Format("{0:D2}:{1:D2}", state.iMin, state.iSec));
}

ENGINE_COMPONENT(KZPLiveScoreboard, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblName, m_lblNation, m_lblScore, m_sprTeamColor, m_lblTime);
}

} // namespace prxm2
