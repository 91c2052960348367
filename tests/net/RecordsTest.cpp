/*
 * Checks how reply text becomes an envelope and records, with no server involved. Reply::Parse
 * gives nothing when the envelope is unusable, and Read throws DataError when a record has the
 * wrong shape. A bad number inside a well-shaped record throws only when that number is read.
 * Errors name the record and the call they came from, so the tests compare their wording.
 */
#include <gmock/gmock.h>

#include "engine/base/EnumName.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/records/eKZPServerErrorMessage.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A refusal's code is its call's id plus the reply's "ResultNumber", so each call's base in the refusals
/// must name the call that has that id.
template <int first, int last, int step>
constexpr bool RefusalBasesNameTheirCalls() {
    // Makes index run from 0 to last - first at compile time, so <901, 904, 1'000'000> compares
    // the names of 901, 902, 903 and 904 million. An id with no refusal name passes.
    return []<int... index>(std::integer_sequence<int, index...>) {
        constexpr auto agree = [](std::string_view refusal, std::string_view call) {
            return refusal.empty() || refusal == call;
        };
        return (agree(EnumName<eKZPServerErrorMessage{(first + index) * step}>(),
                      EnumName<eKZPMessage{(first + index) * step}>()) &&
                ...);
    }
    (std::make_integer_sequence<int, last - first + 1>{});
}
static_assert(RefusalBasesNameTheirCalls<1, 6, 10'000>() && RefusalBasesNameTheirCalls<1, 143, 1'000'000>() &&
              RefusalBasesNameTheirCalls<901, 904, 1'000'000>() &&
              RefusalBasesNameTheirCalls<999, 999, 1'000'000>());

// Wraps raw JSON members in an envelope whose Message, 73000000, is InventoryItemList; the errors
// expected below name that call.
Reply ReplyWith(const std::string& records, int result = 0) {
    return Reply::Parse(R"({"Message":"73000000","Param":0,"ResultNumber":)" + std::to_string(result) + "," +
                        records + "}")
        .value();
}

TEST(Reply, ReadsTheEnvelopeAfterAnyNotice) {
    const auto reply = Reply::Parse(R"(Notice: x<br>{"Message":19000000,"ResultNumber":"-5","Param":" 7 "})");
    ASSERT_TRUE(reply && reply->IsComplete());
    EXPECT_EQ(MessageName(reply->Message()), "MailList");
    EXPECT_EQ(reply->ResultNumber(), -5);
    EXPECT_EQ(reply->Param(), 7);
    EXPECT_EQ(MessageName(eKZPMessage{52'000'000}), "52000000");

    // Message must be a whole number that fits an int, at the top level: 99999999999 is too large,
    // and the one nested under "a" does not count.
    for (const char* text :
         {"", "no object", "{}", R"({"Message":""})", R"({"Message":1.5})", R"({"Message":[1]})",
          R"({"Message":99999999999})", R"({"a":{"Message":1}})", R"({"Message":1)"})
        EXPECT_FALSE(Reply::Parse(text)) << text;
    EXPECT_FALSE(Reply::Parse(R"({"Message":1,"ResultNumber":0})")->IsComplete());
}

TEST(Records, KeepTextsAndConvertThemWhenRead) {
    using enum eKZPMSGInventory;
    // The bytes E2 82 begin a three-byte UTF-8 character that is never finished; they are read
    // back as one U+FFFD.
    const Reply reply = ReplyWith("\"Login\":[\"a\xE2\x82\",\"\"],"
                                  R"("InventoryList":[[202,-3,"+9","surplus"],["7",[[1]],{"Param":4}]])");
    const auto list = reply.Read<CInventoryList>();
    ASSERT_EQ(list->nCount(), 2);
    // The record has three fields, so the fourth value is dropped; "+9" stays text here and
    // becomes 9 in Ints.
    EXPECT_THAT(list->First()->param, ElementsAre("202", "-3", "+9"));
    EXPECT_THAT(list->First()->Ints<2>(InventoryItemCount), ElementsAre(-3, 9));
    // An array where a number belongs did not stop the list from being read; it fails only now.
    EXPECT_THROW(list->Find(InventoryItemID, 7)->Int(InventoryItemCount), DataError);
    EXPECT_THAT([&] { (*list)[2]; }, ThrowsMessage<DataError>(HasSubstr(
                                         "no row 2 in InventoryList of the reply to InventoryItemList")));
    EXPECT_EQ(reply.Param(), 0);

    CLogin login(reply);
    EXPECT_EQ(login.Text(eKZPMSGLogin::Account), "a\uFFFD");
    // A record kept from a reply says where it came from, long after the reply is gone.
    EXPECT_THAT(
        [&] { CLogin(login).Int(eKZPMSGLogin::ClubID); },
        ThrowsMessage<DataError>(HasSubstr("malformed number in Login of the reply to InventoryItemList")));
    EXPECT_THAT([&] { login.TextAt(40); }, ThrowsMessage<DataError>(HasSubstr(
                                               "position 40 in Login of the reply to InventoryItemList")));
    // Asking clears the mark that reading from a reply left. Set, further down, leaves no such
    // mark.
    EXPECT_TRUE(login.GetDirty());
    EXPECT_FALSE(login.GetDirty());

    CLogin empty;
    EXPECT_EQ(empty.Int(eKZPMSGLogin::ClubID), 0);
    empty.Set(eKZPMSGLogin::ClubID, "x");
    EXPECT_THAT([&] { empty.Int(eKZPMSGLogin::ClubID); },
                ThrowsMessage<DataError>(testing::StrEq("malformed number")));
    EXPECT_FALSE(empty.GetDirty());
    // Values copied from a reply's record name it too.
    empty.TakeOriginOf(login);
    EXPECT_THAT(
        [&] { empty.Int(eKZPMSGLogin::ClubID); },
        ThrowsMessage<DataError>(HasSubstr("malformed number in Login of the reply to InventoryItemList")));
}

TEST(Records, AMalformedListFailsAsAWhole) {
    for (const std::string rows : {"null", "5", "{}", "[1,2,3]", "[[1,2,3],[1,2]]", "[[1,null,3]]", "[null]"})
        EXPECT_THROW(ReplyWith("\"InventoryList\":" + rows).Read<CInventoryList>(), DataError) << rows;
    EXPECT_THAT(
        [] { ReplyWith(R"("InventoryList":[[1,2]])").Read<CInventoryList>(); },
        ThrowsMessage<DataError>(HasSubstr("position 2 in InventoryList of the reply to InventoryItemList")));
    EXPECT_EQ(ReplyWith(R"("InventoryList":[])").Read<CInventoryList>()->First(), nullptr);

    // A missing record is an error after result 0, but after a refusal, here 101, it counts as an
    // empty list.
    EXPECT_THROW(ReplyWith(R"("Other":1)").ReadEvenIfRefused<CReceiveItemList>(), DataError);
    EXPECT_EQ(ReplyWith(R"("Other":1)", 101).ReadEvenIfRefused<CReceiveItemList>()->nCount(), 0);
}

TEST(Records, ARankingRowBecomesAFullCard) {
    using enum eKZPMSGPlayer;
    const CPlayerRecordList ranking(
        ReplyWith(R"("PlayerRecordList":[[1,2,"A\\nB\nC",4,5,"N",21,8,9,10,11,12,13,14]])"));
    CPlayer card;
    card.SetPlayerRecord(*ranking.First());
    // In the JSON, \\n is a backslash and an n, which the card drops, while \n is a real line
    // break, which it keeps. The last "0" comes from no column of the row.
    EXPECT_THAT(card.Texts<7>(ID), ElementsAre("1", "2", "AB\nC", "4", "5", "N", "0"));
    EXPECT_THAT(card.Texts<5>(Formation), ElementsAre("21", "8", "0", "", "0"));
    EXPECT_THAT(card.Ints<6>(WorldRankingSeasonMatch), ElementsAre(9, 10, 11, 12, 13, 14));
}

} // namespace
} // namespace prxm2
