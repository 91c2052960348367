/*
 * Translates typed requests into a message id with named arguments and passes them to Call, which
 * KZPWebServer implements. Arrays become numbered names through AddNumbered, which throws on a
 * short array before anything is sent. Two pieces of state hold back repeats: matchStartTime for
 * match starts and m_mapTutorial for tutorial reports.
 */
#include "net/ServerCalls.h"

namespace prxm2 {
namespace {

constexpr double kMatchStartInterval = 3;
constexpr int kSquadPlaces = 18;
constexpr int kArcadeMissions = 5;
// The order is tied to nTeamRoll in RequestSaveSquad: entry 0 is sent as CaptainID and entry 8 as
// CornerKickerRightID. Moving a key would give its role to another player.
constexpr const char* kRoleKeys[] = {"CaptainID",         "StrikerID",          "PlayMakerID",
                                     "ThrowerLeftID",     "ThrowerRightID",     "FreeKickerLeftID",
                                     "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};

} // namespace

void ServerCalls::RequestNewAccount(Text szAccount, Text szPassword) {
    // Only two of the device facts are sent here; the push token and setting go with the calls
    // that use CallFromDevice.
    const DeviceFacts device = GetDeviceFacts();
    Call(NewAccount, {{"Account", szAccount},
                      {"Password", szPassword},
                      {"DeviceID", device.deviceID},
                      {"NetworkCountry", device.networkCountry}});
}

void ServerCalls::RequestGuestLogin(Text szAccount) {
    CallFromDevice(GuestLogin, {{"Account", szAccount}});
}

void ServerCalls::RequestGoogleLogin(Text szAccount) {
    CallFromDevice(GoogleLogin, {{"Account", szAccount}});
}

void ServerCalls::RequestFacebookLogin(Text szAccount) {
    CallFromDevice(FacebookLogin, {{"Account", szAccount}});
}

void ServerCalls::RequestGuestChangeGoogleLogin(Text szGoogleAccount, Text szGuestAccount) {
    CallFromDevice(GuestChangeGoogleLogin,
                   {{"GoogleAccount", szGoogleAccount}, {"GuestAccount", szGuestAccount}});
}

void ServerCalls::RequestGuestChangeFacebookLogin(Text szFacebookAccount, Text szGuestAccount) {
    CallFromDevice(GuestChangeFacebookLogin,
                   {{"FacebookAccount", szFacebookAccount}, {"GuestAccount", szGuestAccount}});
}

// Takes the arguments by value so that it can append to them. The device fields therefore follow
// the caller's: a guest login sends Account, DeviceID, NetworkCountry, FCMID and FCMRegister.
void ServerCalls::CallFromDevice(eKZPMessage message, CallArguments account) {
    const DeviceFacts device = GetDeviceFacts();
    Call(message, account.Add({{"DeviceID", device.deviceID},
                               {"NetworkCountry", device.networkCountry},
                               {"FCMID", device.pushToken},
                               {"FCMRegister", device.pushSetting}}));
}

void ServerCalls::RequestFCMRegister(int nFCMRegister) {
    // The account is the stored one and the setting is the caller's, while the token still comes
    // from the device.
    Call(FCMRegister,
         {{"Account", m_szAccount}, {"FCMID", GetDeviceFacts().pushToken}, {"FCMRegister", nFCMRegister}});
}

void ServerCalls::RequestSaveSquad(Ints nPlayerID, Ints nPlayerFormation, int nAttack, int nDefense,
                                   Ints nTeamRoll) {
    // The loop below indexes nTeamRoll without a check, so it needs at least nine entries. Further
    // ones are ignored.
    if (nTeamRoll.size() < std::size(kRoleKeys))
        throw DataError("too few role holders");
    CallArguments squad{{"SquadCount", kSquadPlaces}};
    // Two separate calls keep the columns apart, with PlayerID0 to PlayerID17 before
    // PlayerFormation0. One call with both columns would interleave them. Each array needs at
    // least 18 values.
    squad.AddNumbered(kSquadPlaces, {{"PlayerID", nPlayerID}});
    squad.AddNumbered(kSquadPlaces, {{"PlayerFormation", nPlayerFormation}});
    squad.Add({{"Attack", nAttack}, {"Defense", nDefense}});
    for (size_t role = 0; role < std::size(kRoleKeys); ++role)
        squad.Add({{kRoleKeys[role], nTeamRoll[role]}});
    Call(SaveSquad, squad);
}

void ServerCalls::RequestMatchStart(eKZPMatchType nMatchType, int nMatchClubID) {
    // A start that comes too soon is dropped without a message: after one at 100 s, a call at 102
    // s is ignored and one at 103 s passes. KZPWebServer::OnShow sets the same time, so the
    // interval also runs from there.
    if (matchStartTime + kMatchStartInterval > Now())
        return;
    matchStartTime = Now();
    Call(MatchStart, {{"MatchType", static_cast<int>(nMatchType)}, {"MatchClubID", nMatchClubID}});
}

void ServerCalls::RequestMatchResult(eKZPMatchType nMatchType, int nMatchClubID, int nHomeScore,
                                     int nAwayScore) {
    // This overload sends no record fields at all, not even a RecordCount of 0.
    Call(MatchResult, MatchOutcome(nMatchType, nMatchClubID, nHomeScore, nAwayScore));
}

void ServerCalls::RequestMatchResult(eKZPMatchType nMatchType, int nMatchClubID, int nHomeScore,
                                     int nAwayScore, int nRecordCount, Ints nRecordPlayerID, Ints nRecordGoal,
                                     Ints nRecordAssist) {
    CallArguments result = MatchOutcome(nMatchType, nMatchClubID, nHomeScore, nAwayScore);
    result.Add({{"RecordCount", nRecordCount}});
    // One call with three columns groups the fields by player: RecordPlayerID0, RecordGoal0,
    // RecordAssist0, then RecordPlayerID1. Each array needs at least nRecordCount values.
    result.AddNumbered(
        nRecordCount,
        {{"RecordPlayerID", nRecordPlayerID}, {"RecordGoal", nRecordGoal}, {"RecordAssist", nRecordAssist}});
    Call(MatchResult, result);
}

// Both result overloads start from this, so their common fields stay the same and come first.
// m_nMatchResultID must already belong to the match being reported.
CallArguments ServerCalls::MatchOutcome(eKZPMatchType type, int clubID, int homeScore, int awayScore) const {
    return {{"MatchResultID", m_nMatchResultID},
            {"MatchType", static_cast<int>(type)},
            {"MatchClubID", clubID},
            {"HomeScore", homeScore},
            {"AwayScore", awayScore}};
}

void ServerCalls::RequestArcadeMissionClear(int nArcadeID, Ints nArcadeMissionClearIndex) {
    CallArguments stage{{"ArcadeID", nArcadeID}};
    // The array must hold five values, however many missions were cleared.
    Call(ArcadeMissionClear,
         stage.AddNumbered(kArcadeMissions, {{"ArcadeMissionClearIndex", nArcadeMissionClearIndex}}));
}

void ServerCalls::RequestPotentialExp(int nPlayerID, int nConsumeCount, Ints arConsumePlayerID,
                                      int nExp10Count, int nExp20Count, int nExp30Count, int nExp50Count,
                                      int nExp100Count) {
    CallArguments feed{{"PlayerID", nPlayerID}, {"ConsumeCount", nConsumeCount}};
    // The numbered ids go between their count and the five item counts, since arguments travel in
    // the order in which they are added.
    feed.AddNumbered(nConsumeCount, {{"ConsumePlayerID", arConsumePlayerID}});
    feed.Add({{"Exp10Count", nExp10Count},
              {"Exp20Count", nExp20Count},
              {"Exp30Count", nExp30Count},
              {"Exp50Count", nExp50Count},
              {"Exp100Count", nExp100Count}});
    Call(PotentialExp, feed);
}

void ServerCalls::RequestInventoryCombine(int nCount, Ints arInventoryID) {
    CallArguments items{{"Count", nCount}};
    // With nCount 2 and ids 7 and 9, this sends Count 2, InventoryID0 7 and InventoryID1 9.
    Call(InventoryCombine, items.AddNumbered(nCount, {{"InventoryID", arInventoryID}}));
}

void ServerCalls::RequestMissionTutorialClear(int nMissionTutorialClearID) {
    // The emplace fails for an id that is already in the map, so a repeated report is dropped. The
    // id is stored before the call is made, so a call that fails later is not reported again from
    // here.
    if (m_mapTutorial.emplace(nMissionTutorialClearID, nMissionTutorialClearID).second)
        Call(MissionTutorialClear, {{"MissionTutorialClearID", nMissionTutorialClearID}});
}

void ServerCalls::RequestTest() {
    Call(Test, {{"Count", 2}, {"PlayerID0", 10}, {"PlayerID1", 12}});
}

} // namespace prxm2
