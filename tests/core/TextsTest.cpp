/*
 * Checks the texts that a player reads and the small rules beside them, from labels that follow
 * the language to refused names, times and colours. The Texts cases run on the CoreTest fixture
 * and change its language, strings and filter words. The last two suites call plain functions and
 * need no fixture. Rows of values and expected results mark where each rule turns.
 */
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/eKZPServerErrorMessage.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using namespace testing;
using enum eDataString;
using Texts = CoreTest;

// Listens for toasts while it lives and keeps only the latest message. The destructor connects
// null, so that no pointer to the dead object stays registered.
struct LastToast : Toasts {
    std::string text;

    LastToast() { Connect(this); }
    ~LastToast() override { Connect(nullptr); }
    void ActiveMessage(const std::string& message) override { text = message; }
};

TEST_F(Texts, F4TakesLabelsThroughEveryLanguage) {
    const Object& root = Load(R"(<Panel><Label font="display" text="language/Title"/>
                                        <Label hidden="true" text="language/Title"/></Panel>)");
    const Label& label = root.Child(0).Require<Label>();
    // Each press moves on by one language. The sixth lands on ENG and the seventh, below, on PTG
    // again, so this list is one whole round. The label's own font has to come back at KOR.
    for (const eDataString language : {PTG, IDN, IRI, LAS, KOR, ENG}) {
        PressKey(Key::F4);
        const bool mirrored = language == IRI || language == LAS;
        EXPECT_EQ(label.Text(), KZPDataManager::GetLanguageName(language));
        EXPECT_EQ(label.FontName(), mirrored ? "arabic" : "display");
        EXPECT_EQ(Canvas::IsRightToLeft(), mirrored);
    }
    PressKey(Key::F4);
    root.Child(1).Show();
    EXPECT_EQ(root.Child(1).Require<Label>().Text(), KZPDataManager::GetLanguageName(PTG));
    EXPECT_THROW(Load(R"(<Label text="label/noSuchKey"/>)"), DataError);
}

TEST_F(Texts, AListThatLacksTheLanguageFallsBackToEnglish) {
    // The first value of each list is for KOR and the second for ENG. KOR thus gets an empty
    // sprite name and a 0, and both objects hide. PTG has no value of its own and takes the
    // second: flag_38 and 1.
    const Object& root = Load(R"(<Panel>
        <Sprite><KZPLocalSprite m_szName=", flag_38"/></Sprite>
        <Panel><KZPLocalEnable enable="0, 1"/></Panel>
        <DropDown><KZPLocalList szCategory="time" szKey="day, hour"/></DropDown></Panel>)");
    KZPDataManager::SetCurrentLang(KOR);
    EXPECT_FALSE(root.Child(0).IsShown() || root.Child(1).IsShown());
    EXPECT_EQ(root.Child(2).Require<DropDown>().Items().at(1), KZPDataManager::GetString("time", "hour"));
    KZPDataManager::SetCurrentLang(PTG);
    EXPECT_TRUE(root.Child(0).IsShown() && root.Child(1).IsShown());
    EXPECT_EQ(root.Child(0).Require<Sprite>().GetSprite(), "flag_38");
}

TEST_F(Texts, AResultCodeHasItsOwnTextAGenericOneOrNone) {
    using enum eKZPServerErrorMessage;
    EXPECT_EQ(KZPDataManager::GetServerErrorMessage(AccountLogin_WrongPassword), "The password is wrong.");
    EXPECT_EQ(KZPDataManager::GetServerErrorMessage(BuyPlayer_IsNotEnoughSP), "");
    // Without its own entry, the same code gets a generic text that carries its number.
    Data().m_mapString.erase("serverMsg46");
    EXPECT_THAT(KZPDataManager::GetServerErrorMessage(AccountLogin_WrongPassword), HasSubstr("46"));
}

TEST_F(Texts, EveryRefusalOfTheSeasonModesAndTournamentsSaysWhy) {
    using enum eKZPServerErrorMessage;
    for (const eKZPServerErrorMessage code :
         {WorldRankingMatchTeamInfo_CannotSearchMatchTeam, WorldRankingMatchTeamInfo_ComingSoonNewSeason,
          WorldRankingMatchTeamInfo_WorldRankingMatchDayMaxOver,
          NimbraLeagueMatchTeamInfo_NimbraLeagueMatchDayMaxOver,
          NimbraLeagueMatchTeamInfo_ComingSoonNewSeason, NimbraLeagueMatchTeamInfo_IsNotSameNimbraLeague,
          TournamentJoin_IsNotTournamentMatchTime, TournamentJoin_IsNotEnoughSP,
          TournamentJoin_IsNotEnoughMatchPoint, TournamentJoin_JoinPlayerFull,
          TournamentJoin_AlreadyTournamentJoin, TournamentJoin_AlreadyAnotherTournamentJoin})
        EXPECT_NE(KZPDataManager::GetServerErrorMessage(code), "") << static_cast<int>(code);
}

TEST_F(Texts, NamesAreRefusedWithTheRightMessage) {
    LastToast toast;
    // The number is the expected client message, and 0 means that the name is accepted. Blanks at
    // an end or doubled give 16, the other refusals 1.
    const std::pair<const char*, int> cases[] = {
        {"Real 서울 1.", 0}, {"", 1},    {"a,b", 1},   {"a\nb", 1},        {"a😀", 1},    {"نادي", 1},
        {" a", 16},          {"a ", 16}, {"a  b", 16}, {"#N@Official", 1}, {"/w FC", 1}, {"FC #N@", 0}};
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        // An accepted name must leave no toast, so the text of the case before has to go first.
        toast.text.clear();
        EXPECT_EQ(KZPGlobal::IsValidName(name, error), message == 0);
        EXPECT_EQ(KZPGlobal::IsValidString(name, true, false), message == 0);
        EXPECT_EQ(toast.text, message ? KZPDataManager::GetClientMessage(message) : "");
    }
    // The same word was refused above with the last argument false. With the second argument
    // false, the leading blank, the comma and the emoji pass, but "{0}" does not.
    EXPECT_TRUE(KZPGlobal::IsValidString("نادي", true, true));
    EXPECT_FALSE(KZPGlobal::IsValidString("a\tb", true, true));
    EXPECT_TRUE(KZPGlobal::IsValidString(" (a, b) 😀", false, false));
    EXPECT_FALSE(KZPGlobal::IsValidString("{0}", false, false));
}

TEST_F(Texts, TheAllowedScriptIsThatOfTheStartUpLanguage) {
    Restart([] { KZPFile::Write("Option.inl", "4"); });
    KZPDataManager::SetCurrentLang(KOR);
    EXPECT_TRUE(KZPGlobal::IsValidString("نادي", true, false));
    EXPECT_FALSE(KZPGlobal::IsValidString("서울", true, false));
}

TEST_F(Texts, TheWordFilterIgnoresCase) {
    // The empty word must match nothing. The replacement holds a "*" itself, so what has been
    // replaced must not be searched again.
    Data().m_listFilter = {"", "Darn", "é", "*"};
    EXPECT_EQ(Data().ChatFiltering("a * b"), "a (*｀д´) b");
    Data().m_listFilter.pop_back();
    // İ takes another number of bytes in lower case, so places found in a lowered copy would not
    // fit the original.
    EXPECT_EQ(Data().ChatFiltering("İ DARN dArn É Ok"), "İ (*｀д´) (*｀д´) (*｀д´) Ok");
    std::string error;
    EXPECT_FALSE(KZPGlobal::IsValidName("DARN FC", error));
}

TEST_F(Texts, TimesShowTheirTwoLargestUnits) {
    // 86460 s is a day and a minute. The unit after days is hours, and they are zero, so the
    // minute is left out.
    const std::pair<int, const char*> cases[] = {
        {90061, "1 d 1 h"}, {86460, "1 d"}, {3600, "1 h"}, {61, "1 min 1 s"}, {0, "0 s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(KZPGlobal::TimeString(seconds), text);
    EXPECT_EQ(KZPGlobal::TimeStringSimple(25 * 3600 + 125), "25:02:05");
    EXPECT_EQ(KZPGlobal::TimeStringMinutes(3725), "62:05");
    EXPECT_EQ(KZPGlobal::TimeLeftString(61), "Time left: 1 min 1 s");
}

TEST(GlobalRules, HoldAtTheirBorders) {
    for (const auto& [condition, percent] :
         {std::pair(-15, -20), {9, -20}, {10, -15}, {49, 0}, {80, 20}, {1000, 20}})
        EXPECT_EQ(KZPGlobal::CalcConditionPenalty(condition), percent) << condition;
    const std::array<int, 4> seasons[] = {{1, 0, 9, 1}, {1, 1, 10, 0}, {7, 1, 1, 0}, {6, 0, 7, -1},
                                          {3, 0, 1, 0}, {3, 1, 3, 1},  {3, 1, 6, 0}, {3, 1, 7, -1}};
    for (const auto& [league, group, rank, state] : seasons)
        EXPECT_EQ(KZPGlobal::GetNimbraLeagueState(league, group, rank), state) << league << " " << rank;
    std::string cut;
    // The text has three characters, yet a limit of 3 cuts it: Hangul counts for more than one,
    // and the syllable goes whole.
    EXPECT_TRUE(KZPGlobal::CutStringByLimitCount("ab가", 3, cut));
    EXPECT_EQ(cut, "ab");
}

TEST(HexColors, ReadWhatIsSoundAndAreOtherwiseWhite) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"#fdfeff", "#FDFEFFFF"}, {"0x10203040", "#10203040"}, {"1020304", "#102030FF"},
        {"12345", "#FFFFFFFF"},   {"GG0000", "#FFFFFFFF"},     {"-10000", "#FFFFFFFF"}};
    for (const auto& [text, read] : cases)
        EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor(text)), read) << text;
    // 0.5 × 255 is 127.5, which rounds up to 128, or 80 in hex. The other two are clamped to 1 and
    // 0.
    EXPECT_EQ(Utils::ColorTo6Digits({0.5f, 1.2f, -0.3f}), "80FF00");
}

} // namespace
} // namespace prxm2
