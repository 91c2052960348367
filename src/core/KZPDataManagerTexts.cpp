// The data store's text lookups and its language.

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/local/KZPLocal.h"
#include "engine/layout/Layout.h"

namespace prxm2 {
namespace {

/// A result code, and the number of its text in "serverMsg".
constexpr std::pair<int, int> kServerErrors[] = {
    {1'000'001, 64},    // NewAccount_AlreadyExist
    {2'000'001, 46},    // AccountLogin_WrongPassword
    {2'000'002, 47},    // AccountLogin_IsNotExistAccount
    {8'000'002, 65},    // DuplicateClubName_AlreadyExist
    {8'000'001, 66},    // DuplicateClubName_AvailableClubName
    {20'000'001, 119},  // ReceiveMail_ExpiryTimeOver
    {20'000'101, 3},    // ReceiveMail_PlayerFull
    {20'000'701, 2},    // ReceiveMail_AlreadyMPMax
    {20'000'801, 2},    // ReceiveMail_AlreadyCPMax
    {23'000'001, 7},    // SendChat_ChatProhibition
    {23'000'003, 166},  // SendChat_IsNotEnoughManner
    {23'000'004, 6},    // SendChat_IsNotExistWhisperClub
    {24'000'001, 165},  // ChatBlock: the sender is no moderator
    {28'000'001, 6},    // ShortClubInfo_IsNotExistWhisperClub
    {29'000'001, 6},    // ShortPlayerList_IsNotExistWhisperClub
    {30'000'001, 65},   // ChangeClubName_AlreadyExist
    {51'000'004, 3},    // BuyPlayer_PlayerFull
    {63'000'001, 35},   // FriendAdd_StateCannotSendRequest
    {63'000'002, 34},   // FriendAdd_OpponentClubReceiveListFull
    {63'000'003, 33},   // FriendAdd_FriendListFull
    {64'000'001, 38},   // FriendCancel_IsNotRequestState
    {65'000'001, 39},   // FriendDelete_DeleteDayMaxOver
    {66'000'002, 33},   // FriendAccept_FriendListFull
    {66'000'003, 34},   // FriendAccept_OpponentClubFriendListFull
    {80'000'001, 140},  // FriendlyMatchTeamInfo_IsNotFriend
    {82'000'001, 141},  // ATeamMatchTeamInfo_IsNotEnoughItem
    {82'000'002, 142},  // ATeamMatchTeamInfo_IsNotMatchLevel
    {82'000'003, 143},  // ATeamMatchTeamInfo_MaxLevel
    {85'000'001, 144},  // MatchStart_IsNotEnoughMP
    {88'000'001, 145},  // MatchReward_LoseMatch
    {88'000'002, 146},  // MatchReward_AlreadyReward
    {97'000'001, 147},  // ArcadeMissionComplete_IsNotClear
    {97'000'002, 148},  // ArcadeMissionComplete_AlreadyComplete
    {99'000'001, 149},  // ATeamTicket_IsNotEnoughItem
    {99'000'002, 150},  // ATeamTicket_IsNotSubscription
    {83'000'001, 151},  // WorldRankingMatchTeamInfo_CannotSearchMatchTeam
    {83'000'002, 101},  // WorldRankingMatchTeamInfo_ComingSoonNewSeason
    {83'000'003, 152},  // WorldRankingMatchTeamInfo_WorldRankingMatchDayMaxOver
    {107'000'001, 113}, // WorldRankingNewSeasonAlarm_IsNotMadeNewSeason
    {107'000'002, 113}, // WorldRankingNewSeasonAlarm_IsNotExistSeason
    {84'000'001, 153},  // NimbraLeagueMatchTeamInfo_NimbraLeagueMatchDayMaxOver
    {84'000'002, 101},  // NimbraLeagueMatchTeamInfo_ComingSoonNewSeason
    {84'000'003, 154},  // NimbraLeagueMatchTeamInfo_IsNotSameNimbraLeague
    {113'000'001, 113}, // NimbraLeagueNewSeasonAlarm_IsNotMadeNewSeason
    {113'000'002, 113}, // NimbraLeagueNewSeasonAlarm_IsNotExistSeason
    {115'000'001, 155}, // TournamentJoin_IsNotTournamentMatchTime
    {115'000'002, 156}, // TournamentJoin_IsNotEnoughSP
    {115'000'003, 144}, // TournamentJoin_IsNotEnoughMatchPoint
    {115'000'004, 98},  // TournamentJoin_JoinPlayerFull
    {115'000'005, 99},  // TournamentJoin_AlreadyTournamentJoin
    {115'000'006, 157}, // TournamentJoin_AlreadyAnotherTournamentJoin
    {42'000'001, 158},  // TrainingSelect_IsNotReservePlayer
    {42'000'002, 159},  // TrainingSelect_AlreadyExistTraining
    {42'000'003, 156},  // TrainingSelect_IsNotEnoughSP
    {42'000'004, 160},  // TrainingSelect_SameTraining
    {43'000'001, 161},  // TrainingCancel_PlayerIsNotTraining
    {44'000'001, 161},  // TrainingComplete_PlayerIsNotTraining
    {44'000'002, 162},  // TrainingComplete_RemainTrainingCool
    {45'000'001, 161},  // TrainingEarlyComplete_PlayerIsNotTraining
    {45'000'002, 163},  // TrainingEarlyComplete_IsNotEnoughInventoryItem
    {46'000'001, 158},  // TrainingInitialization_IsNotReservePlayer
    {46'000'002, 164},  // TrainingInitialization_IsNotExistInitTraining
    {46'000'003, 163},  // TrainingInitialization_IsNotEnoughInventoryItem
    {901'000'001, 130}, // DeleteAccount_AlreadyJoinOtherAssociation
    {903'000'001, 5},   // ReceiveCoupon_IsNotAvailableCouponNumber
    {903'000'002, 5},   // ReceiveCoupon_AlreadyUseCouponNumber
    {903'000'003, 5},   // ReceiveCoupon_SameTypeReceiveOnce
};

} // namespace

std::string KZPDataManager::GetString(std::string_view szCategory, std::string_view szKey) {
    const KZPDataManager& data = inst();
    return data.binitial ? data.GetStringElement(data.m_eCurrentLang, szCategory, szKey) : "";
}

std::string KZPDataManager::GetString(std::string_view szCategory, int iKey) {
    return GetString(szCategory, std::to_string(iKey));
}

std::string KZPDataManager::InItemColor(const std::string& text) {
    return KZPColorManager::inst().SetColor(eCLR::item, text);
}

std::string KZPDataManager::GetLanguageName(eDataString eLang) {
    return inst().binitial ? inst().GetStringElement(eLang, "language", "Title") : "";
}

void KZPDataManager::SetServerErrorMessage() {
    m_mapServerError = {std::begin(kServerErrors), std::end(kServerErrors)};
}

std::string KZPDataManager::ServerErrorText(int code) {
    const auto found = inst().m_mapServerError.find(code);
    if (found == inst().m_mapServerError.end())
        return "";
    const std::string text = GetString("serverMsg", found->second);
    return text == kMissingText ? Format(GetString("serverMsg", 0), found->second) : text;
}

void KZPDataManager::SetCurrentLang(eDataString eType) {
    KZPDataManager& data = inst();
    data.m_eCurrentLang = eType;
    Canvas::SetRightToLeft(IsAlignRight());
    // An update may show objects, whose components then register.
    for (const Ref<KZPLocal>& local : std::vector(data.m_mapLocalLabel)) {
        if (local)
            local->Guard([&] { local->UpdateLocal(); });
    }
}

bool KZPDataManager::IsAlignRight() {
    return GetCurrentLang() == eDataString::IRI || GetCurrentLang() == eDataString::LAS;
}

const std::string& KZPDataManager::GetLocalFont() {
    return ForCurrentLanguage(inst().mRightFont);
}

void KZPDataManager::AddLocalLabel(KZPLocal& localLabel) {
    auto& registered = inst().m_mapLocalLabel;
    // List rows come and go by the thousand, so the destroyed ones make room before the list grows.
    if (registered.size() == registered.capacity()) {
        std::erase(registered, Ref<KZPLocal>());
        registered.reserve(2 * registered.size());
    }
    registered.emplace_back(localLabel);
}

} // namespace prxm2
