#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

enum class eKZPMSGChatInfo { UpdateManner, Num };
using CChatInfo = Record<eKZPMSGChatInfo, "ChatInfo">;

enum class eKZPMSGChat {
    ChatID, ChannelID, ChatType,
    SendClubID, SendClubName, SendClubNation, SendClubBadge,
    ReceiveClubID, ReceiveClubName, ChatMsg, Num
};
using CChat = Record<eKZPMSGChat, "ChatList">;
using CChatList = RecordList<CChat>;

/// `Title` is a key of the mail texts, and `Param` the licence of an attached card.
enum class eKZPMSGMail { ID, ClubID, SendUserName, Title, ItemID, ItemCount, Param, RemainTime, Num };
using CMail = Record<eKZPMSGMail, "MailList">;
using CMailList = RecordList<CMail>;

enum class eKZPMSGFriend {
    ClubID, ClubName, ClubNation, ClubIntroduce,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    ConnectTime, // seconds since the club was last seen
    State, // 0 no relation, 10 friend, 20 request sent, 30 request received
    RequestTime, Present, PresentCool, Match, MatchCool, Win, Draw, Lose, Num
};
using CFriend = Record<eKZPMSGFriend, "FriendList">;
using CFriendList = RecordList<CFriend>;

/// No reply carries it.
enum class eKZPMSGMemo { ID, ClubID, SendUserName, RegTime, Num };
using CMemo = Record<eKZPMSGMemo, "MemoList">;
using CMemoList = RecordList<CMemo>;

/// No reply carries it.
enum class eKZPMSGMemoDetail { ID, ClubID, SendUserName, Text, Num };
using CMemoDetail = Record<eKZPMSGMemoDetail, "MemoDetail">;

// clang-format on

} // namespace prxm2
