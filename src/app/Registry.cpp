// Everything that the main scene holds. Things step, and are drawn, in the order of these lists.

#include "app/MainScene.h"

namespace prxm2 {
namespace {

// clang-format off

constexpr const char* kManagers[] = {
    "core/managers.xml",
    "platform/managers.xml",
    "net/managers.xml",
    "club/state.xml",
    "club/cards/card_manager.xml",
    // The card collection
    "growth/collection/manager.xml",
    "live/scene.xml",
    "ui/managers.xml",
};

constexpr LayoutOf<eKZPPanel> kScreens[] = {
    {eKZPPanel::Login, "lobby/login/login.xml"},
    {eKZPPanel::CreateClub, "lobby/login/create_club.xml"},
    {eKZPPanel::Option, "lobby/options/options.xml"},
    {eKZPPanel::Home, "lobby/home/home.xml"},
    {eKZPPanel::Squad, "club/squad/squad.xml"},
    {eKZPPanel::Player, "club/player/player.xml"},
    // The road of a match
    {eKZPPanel::LivePrevious, "match/start/live_previous.xml"},
    {eKZPPanel::Live, "live/screen/live_screen.xml"},
    // The arcade ladder
    {eKZPPanel::MatchArcade, "match/arcade/arcade.xml"},
    // The national teams
    {eKZPPanel::MatchAMatch, "match/amatch/amatch.xml"},
    // The world ranking
    {eKZPPanel::MatchWorldRaking, "match/ranking/ranking.xml"},
    // The league
    {eKZPPanel::MatchNimbraLeague, "match/league/league.xml"},
    // The infinity mode, which no menu opens
    {eKZPPanel::MatchInfinity, "match/infinity/infinity.xml"},
    // The tournaments and the season history
    {eKZPPanel::MatchTournament, "match/tournament/tournament.xml"},
    {eKZPPanel::History, "match/history/history.xml"},
    // The club's buildings and the collection
    {eKZPPanel::Club, "growth/buildings/club.xml"},
    {eKZPPanel::Collection, "growth/collection/collection.xml"},
    // The transfer market
    {eKZPPanel::TransferMarket, "growth/market/market.xml"},
    // The association
    {eKZPPanel::Assosiation, "growth/association/assosiation.xml"},
    // The friends
    {eKZPPanel::Friend, "lobby/friends/friends.xml"},
    // The mailbox
    {eKZPPanel::Mail, "lobby/mail/mail.xml"},
    // The missions
    {eKZPPanel::Mission, "lobby/missions/missions.xml"},
    // The inventory
    {eKZPPanel::Inventory, "lobby/inventory/inventory.xml"},
    // The shop
    {eKZPPanel::Shop, "lobby/shop/shop.xml"},
};

constexpr LayoutOf<eCtrl> kControls[] = {
    {eCtrl::PopupPlayerList, "club/cards/popup_player_list.xml"},
    {eCtrl::PopupSquad, "club/squad/popup_squad.xml"},
    {eCtrl::PopupPlayerCompare, "club/squad/compare.xml"},
    {eCtrl::PopupAutoSquad, "club/squad/auto_squad.xml"},
    {eCtrl::PopupPlayer, "club/player/popup_player.xml"},
    {eCtrl::BackButton, "ui/top_bar.xml"},
    {eCtrl::StateBar, "lobby/bar/state_bar.xml"},
    // The chat ticker
    {eCtrl::Chat, "lobby/chat/chat_bar.xml"},
    {eCtrl::PopupBuffDisplay, "lobby/buff/buff_display.xml"},
    {eCtrl::Loading, "net/loading.xml"},
    {eCtrl::PopupContext, "ui/tooltip.xml"},
    {eCtrl::PopupLanguage, "lobby/options/popup_language.xml"},
    {eCtrl::PopupTip, "lobby/options/popup_tip.xml"},
    {eCtrl::PopupWebView, "lobby/webview/web_view.xml"},
    {eCtrl::PopupSignup, "lobby/login/popup_signup.xml"},
    {eCtrl::PopupEmblem, "growth/emblem/popup_emblem.xml"},
    {eCtrl::PopupUniform, "growth/kit/popup_uniform.xml"},
    {eCtrl::PopupChangeClubName, "growth/clubname/popup_club_name.xml"},
    // Training camps and engravings
    {eCtrl::PopupTrainingSelector, "growth/training/selector.xml"},
    {eCtrl::PopupEngreveCombine, "growth/engrave/combine.xml"},
    // The event window and the collect event's ranking
    {eCtrl::PopupEvent, "lobby/events/popup_event.xml"},
    {eCtrl::PopupEventMyRank, "lobby/events/popup_my_rank.xml"},
    // The road of a match
    {eCtrl::PopupGameStart, "match/start/game_start.xml"},
    {eCtrl::PopupFindOpponent, "match/start/find_opponent.xml"},
    {eCtrl::PopupAuto, "match/start/auto.xml"},
    // The infinity mode and its number check
    {eCtrl::PopupInfinityRank, "match/infinity/infinity_rank.xml"},
    {eCtrl::PopupInfinityReward, "match/infinity/infinity_reward.xml"},
    {eCtrl::PopupInfinityResult, "match/infinity/infinity_result.xml"},
    {eCtrl::PopupCheckMacro, "match/infinity/check_macro.xml"},
    // The tournaments
    {eCtrl::PopupTourVS, "match/tournament/tour_vs.xml"},
    {eCtrl::PopupTourReward, "match/tournament/tour_reward.xml"},
    // The end of a match
    {eCtrl::PopupLiveResult, "match/result/live_result.xml"},
    // The world ranking
    {eCtrl::PopupPlayerRank, "match/ranking/player_rank.xml"},
    {eCtrl::PopupLeagueReward, "match/ranking/ranking_reward.xml"},
    {eCtrl::PopupLeagueResult, "match/ranking/ranking_result.xml"},
    // The league
    {eCtrl::PopupNBLeagueReward, "match/league/league_reward.xml"},
    {eCtrl::PopupNBLeagueResult, "match/league/league_result.xml"},
    // The association
    {eCtrl::PopupAssoDonation, "growth/association/popup_donation.xml"},
    {eCtrl::PopupAssoAdjust, "growth/association/popup_adjust.xml"},
    {eCtrl::PopupAssoMandate, "growth/association/popup_mandate.xml"},
    {eCtrl::PopupAssoUpgrade, "growth/association/popup_upgrade.xml"},
    {eCtrl::PopupAssoChangeEmblem, "growth/association/popup_emblem.xml"},
    {eCtrl::PopupAssoInvite, "growth/association/popup_invite.xml"},
    {eCtrl::PopupAssoLevelUp, "growth/association/popup_level_up.xml"},
    {eCtrl::PopupAssoFound, "growth/association/popup_found.xml"},
    {eCtrl::PopupAssoChangeName, "growth/association/popup_change_name.xml"},
    // The friends and the club card
    {eCtrl::PupupClubInfo, "lobby/friends/club_card.xml"},
    // The memos
    {eCtrl::PopupMemoList, "lobby/mail/popup_memo_list.xml"},
    {eCtrl::PopupMemoRead, "lobby/mail/popup_memo_read.xml"},
    {eCtrl::PopupMemoSend, "lobby/mail/popup_memo_send.xml"},
    // The chat window
    {eCtrl::PopupChatting, "lobby/chat/chat_window.xml"},
    // The shop
    {eCtrl::PopupShopDesc, "lobby/shop/popup_shop_desc.xml"},
    {eCtrl::PopupCoupon, "lobby/shop/popup_coupon.xml"},
    // The reveals of cards and reward boxes
    {eCtrl::PopupCardGet, "lobby/reveals/card_get.xml"},
    {eCtrl::PopupEventBox3D, "lobby/reveals/event_box.xml"},
    // The tutorial's overlays, over every popup
    {eCtrl::PopupTutorial, "tutorial/popup_tutorial.xml"},
    {eCtrl::PopupMsg, "ui/message_box.xml"},
    {eCtrl::SystemMsg, "ui/toast.xml"},
    {eCtrl::SystemNotice, "ui/toast_notice.xml"},
    {eCtrl::SystemObtained, "ui/toast_item.xml"},
};

// clang-format on

} // namespace

std::span<const char* const> ManagerLayouts() {
    return kManagers;
}

std::span<const LayoutOf<eKZPPanel>> ScreenLayouts() {
    return kScreens;
}

std::span<const LayoutOf<eCtrl>> ControlLayouts() {
    return kControls;
}

} // namespace prxm2
