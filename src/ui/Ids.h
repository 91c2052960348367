/*
 * Numbers the screens, global controls, message boxes and camera moves, so that other code can
 * name them without knowing their classes. The order of the screens carries meaning, and the
 * closing Count and Num members give the size of their lists.
 */
#pragma once

namespace prxm2 {

// clang-format off

/// The screens.
enum class eKZPPanel {
    // The value -1 lets Login start at 0 and keeps None out of Count.
    None = -1,
    // KZPCtrlBackButton compares screens with Home by order: None, Login, CreateClub and Home
    // restart its history. A screen moved ahead of Home would lose its way back.
    Login, CreateClub, Home, Club, Squad, Player, Mission, TransferMarket, MatchArcade, MatchWorldRaking,
    MatchAMatch, MatchTournament, MatchNimbraLeague, MatchInfinity, LivePrevious, Live, Inventory, Shop, Mail,
    Collection, Friend, Option, Assosiation, History,
    Count,
};

/// The global controls.
enum class eCtrl {
    // New controls belong before Num, which equals their count only while no member is given a
    // value of its own.
    StateBar, Loading, BackButton, PopupAssoDonation, Chat, SystemMsg, PopupMsg, PopupChatting, PopupSquad,
    PopupAssoAdjust, PopupAssoMandate, PopupPlayer, PopupAssoUpgrade, PopupLiveResult, PopupContext,
    PopupAssoChangeEmblem, PopupPlayerList, PopupShopDesc, PopupLeagueReward, PopupNBLeagueReward,
    PopupTourReward, PopupTourVS, PopupPlayerCompare, PopupLeagueResult, PopupNBLeagueResult, PopupEvent,
    PopupAssoInvite, PopupCoupon, PopupChangeClubName, PopupTip, PopupCardGet, PopupSignup, PopupLanguage,
    PopupTutorial, PopupFindOpponent, PopupEventBox3D, PopupBuffDisplay, PopupPlayerRank, PopupInfinityReward,
    PopupInfinityRank, PopupInfinityResult, PupupClubInfo, PopupCheckMacro, PopupMemoSend, PopupMemoRead,
    PopupMemoList, PopupAuto, PopupWebView, PopupEmblem, PopupUniform, PopupEventMyRank, PopupEventBingo,
    PopupAssoLevelUp, PopupAssoFound, PopupAssoChangeName, PopupGameStart, PopupTrainingSelector, SystemNotice,
    PopupAutoSquad, PopupEngreveCombine, SystemObtained,
    Num,
};

// clang-format on

/// The kinds of message box.
enum class ePopupType { Warning, Coution, Confirm, UpdateForce, UpdateRecommend, Mail_OKCancel, Mail_OK };

/// The moves of the camera behind the screens.
enum class eTweenCameraworks { Init, Intro, Home_GoalKick, Away_GoalKick, Around, Squad, Player, Num };

} // namespace prxm2
