/*
 * Follows a chat record on its way to the screen. Make builds the record, KZPGlobal::GetChatString
 * turns it into one line of text and a colour, and KZPCtrlItemChat::SetOutput takes that line
 * apart again for its labels. The line's own form, with its marks, brackets and first colon, is
 * thus the contract between the two halves. The last tests cover the club name and the translation
 * address taken from a row, and text that looks like format codes or markup.
 */
#include "club/KZPClubManager.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "engine/xml/Layouts.h"
#include "lobby/chat/ChatLines.h"
#include "lobby/chat/KZPCtrlItemChat.h"
#include "tests/support/UiTest.h"

namespace prxm2 {
namespace {

using Chat = eKZPMSGChat;
// The club the tests play as. A record sent by 7 gets the colour of one's own lines, and a whisper
// to 7 the colour of a received one.
constexpr int kMe = 7;

// Filled by position in the tables below. In these tests type 0 is a plain line, 1 a whisper, 2 a
// plain line in another colour, 10 and 11 notices, 20 and 22 boasts, and 5 a type that shows
// nothing.
struct sRecord {
    int type;
    int sender;
    std::string senderName;
    std::string message;
    int receiver = 0;
    std::string receiverName;
    int badge = 0;
};

// The nation is fixed, which is where the "(KR)" of the expected lines comes from.
CChat Make(const sRecord& record) {
    CChat chat;
    chat.Set(Chat::ChatID, 1);
    chat.Set(Chat::ChannelID, 1);
    chat.Set(Chat::ChatType, record.type);
    chat.Set(Chat::SendClubID, record.sender);
    chat.Set(Chat::SendClubName, record.senderName);
    chat.Set(Chat::SendClubNation, "KR");
    chat.Set(Chat::SendClubBadge, record.badge);
    chat.Set(Chat::ReceiveClubID, record.receiver);
    chat.Set(Chat::ReceiveClubName, record.receiverName);
    chat.Set(Chat::ChatMsg, record.message);
    return chat;
}

class ChatLine : public UiTest {
protected:
    // The club manager is shared by all tests, so the ID is set anew for each fixture.
    ChatLine() { KZPClubManager::inst().m_nMyClubID = kMe; }

    /// A row as the chat window has it, with a sender label, or as the ticker has it, without.
    KZPCtrlItemChat& Row(bool withSender) {
        // The ticker's row comes from the game's layout file. The window's row is built here with
        // the fields SetOutput needs, and its m_lblOutput1 is what makes it show the sender apart.
        if (!withSender)
            return Layouts::Load("lobby/chat/chat_bar_line.xml", Scenes::Active()).Require<KZPCtrlItemChat>();
        return Load(
                   R"(<Row component="KZPCtrlItemChat"><Label field="m_lblOutput1"/><Label field="m_lblOutput2"/>
                       <Button field="m_btnTranslation" component="KZPButtonMessage" functionName="OnCopyClipboard"/></Row>)")
            .Require<KZPCtrlItemChat>();
    }

    static std::string Line(const sRecord& record, std::string* color = nullptr, bool isLineEnd = false) {
        // Starts black, so a record that yields no text and leaves the colour alone reports
        // "000000".
        Color found = kBlack;
        const std::string text = KZPGlobal::GetChatString(Make(record), found, isLineEnd);
        if (color)
            *color = Utils::ColorTo6Digits(found);
        return text;
    }
};

TEST_F(ChatLine, EachKindOfRecordHasItsTextAndColour) {
    struct sCase {
        sRecord record;
        std::string text;
        std::string color;
    };
    // A whisper shows only if this club is at one end of it: from 9 to 7 it is received, from 7 to
    // 9 it names both clubs, and from 9 to 10 it is empty. A badge other than 0 puts its number in
    // front, as "/3".
    const sCase cases[] = {
        {{0, kMe, "Harbour", "hi"}, "(KR)Harbour:hi", "00A6FF"},
        {{0, 9, "Alpha FC", "hello"}, "(KR)Alpha FC:hello", "FFFFFF"},
        {{0, 9, "Alpha FC", "hello", 0, "", 3}, "/3(KR)Alpha FC:hello", "FFFFFF"},
        {{2, 9, "Alpha FC", "team"}, "(KR)Alpha FC:team", "5DF138"},
        {{1, kMe, "Harbour", "psst", 9, "Alpha FC"}, "Harbour>Alpha FC:psst", "C8FF00"},
        {{1, 9, "Alpha FC", "psst", kMe, "Harbour"}, "Alpha FC:psst", "FF2400"},
        {{1, 9, "Alpha FC", "psst", 10, "Bravo"}, "", "000000"},
        {{10, 1, "GM", "Server restarts at noon"}, "#N@Server restarts at noon", "D9962C"},
        {{11, 1, "GM", "Maintenance"}, "#N@Maintenance", "D9962C"},
        {{5, 9, "Alpha FC", "odd"}, "", "000000"},
    };
    for (const sCase& c : cases) {
        std::string color;
        EXPECT_EQ(Line(c.record, &color), c.text) << c.record.message;
        EXPECT_EQ(color, c.color) << c.record.message;
    }
}

TEST_F(ChatLine, BoastsNameTheClubAndThePlayerAndDropWhatCannotBeRead) {
    // Any player will do, so the first in the loaded data saves relying on a fixed ID.
    const int licence = Data().m_mapPlayerName.begin()->iID;
    const std::string player = Data().GetPlayerName(licence, eNameType::display);
    // A boast's message is a comma-separated list of club, player ID and value, which the game
    // turns into a sentence from its string table.
    const std::string line = StripMarkup(Line({22, 9, "Alpha FC", Format("Alpha FC,{0},40", licence)}));
    EXPECT_EQ(line, StripMarkup(Format(Data().GetString("system", "chatBoastoPoten40"), "Alpha FC", player)));
    // In turn: no player, no value, an ID that is not a number, and an ID that no player has. Each
    // gives an empty line instead of a half-filled sentence.
    for (const std::string& broken : {std::string("Alpha FC"), Format("Alpha FC,{0}", licence),
                                      std::string("Alpha FC,abc,5"), std::string("Alpha FC,-99999,5")})
        EXPECT_EQ(Line({20, 9, "Alpha FC", broken}), "") << broken;
}

TEST_F(ChatLine, ANoticeToastsOnlyWhenItArrivesLive) {
    // The last argument is left false, as for a line of the history; the text is still made but no
    // toast may follow.
    Line({10, 1, "GM", "Old news"});
    Frames(2);
    EXPECT_FALSE(IsShown("SystemNotice/lblMessage"));
    // The same kind of record with the live flag set, so the flag alone accounts for the toast.
    Line({10, 1, "GM", "Fresh news"}, nullptr, true);
    Frames(2);
    EXPECT_EQ(VisibleText(RequireTarget("SystemNotice/lblMessage")), "Fresh news");
}

TEST_F(ChatLine, ARowSplitsTheSenderFromTheTextAndKnowsItsKind) {
    struct sCase {
        std::string line;
        int type;
        std::string sender; ///< what the sender label shows, or for a ticker row the start of its one label
        std::string text;
    };
    // Notices carry no club, so their sender label is a word from the string table in angle
    // brackets: one for lines with the "#N@" mark, the other for lines without a sender.
    const std::string notice = "<" + Data().GetString("chat", "notice") + ">";
    const std::string system = "<" + Data().GetString("label", "system") + ">";
    const sCase cases[] = {
        {"(KR)Alpha FC:hello: there", KZPCtrlItemChat::ChatLine, "(KR)Alpha FC", "hello: there"},
        {"/3(KR)Alpha FC:hi", KZPCtrlItemChat::ChatLine, "(KR)Alpha FC", "hi"},
        {"Harbour>Alpha FC:psst", KZPCtrlItemChat::OwnWhisper, "Harbour>Alpha FC", "psst"},
        {"#N@Server restarts", KZPCtrlItemChat::NoticeLine, notice, "Server restarts"},
        {"You signed a player.", KZPCtrlItemChat::NoticeLine, system, "You signed a player."},
        // Only a line that begins with the mark is the server's notice.
        {"(KR)Alpha FC:#N@fake notice", KZPCtrlItemChat::ChatLine, "(KR)Alpha FC", "#N@fake notice"},
    };
    for (const sCase& c : cases) {
        KZPCtrlItemChat& row = Row(true);
        // The number becomes the name of the row's object, as the next check shows. The text is
        // split at the first colon, so "hello: there" keeps its own.
        row.SetOutput(12, c.line, kWhite, false);
        EXPECT_EQ(row.GetObject().Name(), "12");
        EXPECT_EQ(row.m_type, c.type) << c.line;
        EXPECT_EQ(StripMarkup(row.m_lblOutput1->Text()), c.sender) << c.line;
        EXPECT_EQ(StripMarkup(row.m_lblOutput2->Text()), c.text) << c.line;
        EXPECT_EQ(row.m_btnTranslation->GetObject().IsActive(), c.type != KZPCtrlItemChat::NoticeLine);

        KZPCtrlItemChat& ticker = Row(false);
        ticker.SetOutput(3, c.line, kWhite, false);
        // With one label for both parts, the row joins them with a blank: "(KR)Alpha FC:hi" reads
        // "(KR)Alpha FC hi".
        EXPECT_EQ(StripMarkup(ticker.m_lblOutput2->Text()), c.sender + " " + c.text) << c.line;
        // The picture belongs to the badge, so it shows only for a line that begins with "/" and a
        // number, such as "/3(KR)Alpha FC:hi".
        EXPECT_EQ(ticker.m_sprEmoticon->GetObject().IsActive(), c.line.starts_with('/'));
    }
}

// The name is read from the label's marked-up text. The colour codes, the nation and everything up
// to ">" are dropped, so a whisper one sent opens the receiver's card. Text without colour codes
// gives no name, even if it looks like a club.
TEST_F(ChatLine, TheSenderOfALineIsTheClubWhoseCardItOpens) {
    EXPECT_EQ(KZPCtrlItemChat::SenderClubName("[FFFFFF](KR)Alpha FC[-]"), "Alpha FC");
    EXPECT_EQ(KZPCtrlItemChat::SenderClubName("[FF2400]Alpha FC[-]"), "Alpha FC");
    EXPECT_EQ(KZPCtrlItemChat::SenderClubName("[C8FF00]Harbour>Alpha FC[-]"), "Alpha FC");
    EXPECT_EQ(KZPCtrlItemChat::SenderClubName("<Notice>"), "");
    EXPECT_EQ(KZPCtrlItemChat::SenderClubName("(KR)Alpha FC"), "");
}

TEST_F(ChatLine, ACopiedLineTravelsEscapedToTheTranslationPage) {
    const std::string address = KZPCtrlItemChat::TranslationAddress("hi & bye#x/y?z=1 안녕");
    // The text sits after the "#", so "&", "#", "/", "?" and "=" are escaped to keep it one piece.
    // Other letters go as their UTF-8 bytes: 안 is EC 95 88.
    EXPECT_THAT(address, testing::EndsWith("#auto/en/hi%20%26%20bye%23x%2Fy%3Fz%3D1%20%EC%95%88%EB%85%95"));
    EXPECT_THAT(address, testing::HasSubstr("pages/translate.html#auto/"));
}

TEST_F(ChatLine, HostileTextNeitherBreaksTheFormatNorTheRow) {
    const std::string invalid = "bad \xff\xfe utf8 \xc3";
    const std::string huge(10000, 'w');
    // Placeholders, broken markup, bytes that are not UTF-8, and a word with no place to wrap.
    for (const std::string& message :
         {std::string("{0}{"), std::string("[ff0000 broken [-][-]"), invalid, huge}) {
        // The name holds "{1}" and must come out untouched, so names and messages may not pass
        // through the formatter as its pattern.
        const std::string line = Line({0, 9, "{1}Alpha", message});
        EXPECT_EQ(line, "(KR){1}Alpha:" + message);
        KZPCtrlItemChat& ticker = Row(false);
        ticker.SetOutput(1, line, kWhite, false);
        // A frame has to pass for the row to be laid out with the text, which is when trouble with
        // it would be logged.
        Frames();
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace prxm2
