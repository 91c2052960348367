/*
 * Writes small tables into a temporary folder and checks how KZPCSV splits them and how GameTables
 * joins, looks up and replaces their rows. A test calls Write first and then reads, either through
 * a reader of its own or through the fixture's tables, which look in the same folder. The sink
 * gathers log lines instead of failing on them, so that missing files can be tested.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/tables/GameTables.h"
#include "core/tables/KZPCSV.h"
#include "engine/base/Log.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using Fields = std::vector<std::string>;

/// Small tables in a folder of their own.
class Tables : public testing::Test {
protected:
    ~Tables() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, std::string_view bytes) {
        // Adds .txt to the file but returns the path without it, which is the form that Open
        // takes. Writing the same name again replaces the file.
        std::ofstream(folder / (name + ".txt"), std::ios::binary) << bytes;
        return folder / name;
    }

    // Declared before tables, which is built from it. mkdtemp fills in the X's in place and
    // therefore needs a writable string.
    std::filesystem::path folder = [] {
        std::string name = testing::TempDir() + "tables-XXXXXX";
        return std::string(mkdtemp(name.data()));
    }();
    GameTables tables{folder};
    Fields log;
    // Comes after log because its callback writes there. Members are destroyed in reverse, so the
    // sink is gone before the list.
    ScopedLogSink sink{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(Tables, ReaderSplitsLines) {
    const struct {
        bool tab;
        std::string_view text;
        std::vector<Fields> records;
    } cases[] = {
        {true, "a\tb\t\na\tb\t\t", {{"a", "b"}, {"a", "b", ""}}},
        {false, "a,b,\n\"a\"", {{"a", "b", ""}, {"a"}}},
        {true, " // note\r\n\r\n  \n/x\r\t\t\n", {{"/x"}, {"", ""}}},
        {false, " \t\n\t a , b", {{"a ", " b"}}},
        {false, R"("a,""b""",c"d,"e"f,"g,h)", {{"a,\"b\"", "c\"d", "ef", "g,h"}}},
        {true, "a\\nb\tNull\tNulls", {{"a\nb", "", "Nulls"}}},
    };
    for (const auto& [tab, text, expected] : cases) {
        KZPCSV csv(tab);
        ASSERT_TRUE(csv.Open(Write("Case", text), false));
        std::vector<Fields> records;
        while (csv.ReadLine()) {
            records.emplace_back();
            for (int i = 0; i < csv.FieldCount(); ++i)
                records.back().push_back(csv.GetField(i));
        }
        EXPECT_EQ(records, expected) << text;
    }
}

TEST_F(Tables, ReaderGivesZeroForWhatALineLacks) {
    KZPCSV csv(true);
    const auto path = Write("Case", "// before the header\nA\tB\tC\tD\n12x\t-2\t0.5");
    ASSERT_TRUE(csv.Open(path, true));
    // A reader that is already open refuses a second Open and keeps its place, so the next
    // ReadLine still gives the first row.
    EXPECT_FALSE(csv.Open(path, true));
    ASSERT_TRUE(csv.ReadLine());
    // 12x is not cut down to 12: a field that is not wholly a number gives 0.
    EXPECT_EQ(csv.GetFieldToInt(0), 0);
    EXPECT_TRUE(csv.GetFieldToBool(1));
    EXPECT_EQ(csv.GetFieldToFloat(2), 0.5f);
    EXPECT_EQ(csv.GetField(3), "") << "the header's fourth field must not show through";
    EXPECT_EQ(csv.GetField(-1), "");
}

TEST_F(Tables, MissingFilesAreLoggedAndGiveEmptyRows) {
    tables.ReadAllTables();
    EXPECT_THAT(log, testing::Contains("Not Found File ... : " + (folder / "Player").string()));
    // A lookup that finds nothing still gives a row, and the ID of -1 tells it from a real one.
    EXPECT_EQ(tables.GetPlayer(100).iLicenseID, -1);
    EXPECT_EQ(tables.GetPlayerName(eDataString::ENG, 100, eNameType::full), "");
    EXPECT_EQ(tables.GetNationCode("").szName, "Unknown");
    EXPECT_EQ(tables.GetNationID("_empty"), 0);
    EXPECT_EQ(tables.GetStringElement(eDataString::ENG, "label", "ok"), "_empty");
}

TEST_F(Tables, StringsFallBackToEnglishAndAreReplacedWhole) {
    Write("String_PRXM2", "header\nlabel\t12\t확인\tOK\t\tOke");
    tables.ReadString();
    EXPECT_EQ(tables.GetStringElement(eDataString::IDN, "label", 12), "Oke");
    // Category and key are joined before the search, so label1 with 2 finds the same row as label
    // with 12. This language has no text there and gets the English one.
    EXPECT_EQ(tables.GetStringElement(eDataString::PTG, "label1", "2"), "OK");
    EXPECT_EQ(tables.GetStringElement(eDataString::Num, "label", 12), "OK");

    Write("String_PRXM2", "header");
    tables.ReadString();
    // A second read drops the old rows, so the text is gone instead of being left from the first
    // read.
    EXPECT_EQ(tables.GetStringElement(eDataString::IDN, "label", 12), "_empty");
}

TEST_F(Tables, PlayersAreJoinedToTheirNationNameAndLook) {
    Write("String_PRXM2", "header\nnation\t47\t포르투갈\tPortugal");
    // The nation is given by its Korean name, which the string table turns into 47. The second row
    // stops early, and its nation is unknown.
    Write("Player", "header\n300\tRui\t0\t포르투갈\t9\t180\t75\t24\tST\t2\t1\t2\t3\t4.5\t61\n200\tRui\t0\t?");
    Write("PlayerName", "header\n300\t후이 멜루\t멜루\tRui Melo\tMelo");
    Write("NationCode", "header\nPT\tPortugal");
    Write("MorphInfo", "header\n4\tFace\tEyes\tEyeSize");
    const std::u16string looks = u"\uFEFFID\r\n1\tRui\t\t\tShort\t\t-1\t\t\t\t0.25";
    // The length is in bytes, two for each UTF-16 unit. The byte order mark at the front tells the
    // reader the encoding.
    Write("PlayerCustomize", {reinterpret_cast<const char*>(looks.data()), looks.size() * 2});
    tables.ReadAllTables();

    const sDataPlayer& player = tables.GetPlayer(300);
    EXPECT_EQ(std::tuple(player.iNation, player.iPosition, player.fStatAverage[3], player.iStat[0]),
              std::tuple(47, 3, 4.5f, 61));
    EXPECT_EQ(tables.m_mapPlayer.begin()->iLicenseID, 300) << "rows keep the order of the file";
    EXPECT_EQ(tables.GetPlayerName(eDataString::KOR, 300, eNameType::full), "후이 멜루");
    EXPECT_EQ(tables.GetPlayerName(eDataString::PTG, 300, eNameType::display), "Melo");
    EXPECT_EQ(tables.GetNationCode("pt").szName, "Portugal");

    // The look is stored under ID 1 but shares the name Rui with player 200. Its empty fields take
    // defaults, such as #FFFFFFFF for the body.
    const sDataPlayerCustomize& look = tables.GetPlayerCustomize(200);
    EXPECT_EQ(std::tuple(look.szBodyOpt, look.fHairOpt2, look.fHairOpt3, look.afMorphData[1]),
              std::tuple("#FFFFFFFF", 0.3f, 0.0f, 0.25f));
    EXPECT_EQ(tables.GetMorphInfo(5).szName, "EyeSize");
    EXPECT_EQ(tables.GetMorphInfo(6).szName, "");
}

TEST_F(Tables, PotentialIsFoundByExperience) {
    Write("Potential", "header\n1\t100\n2\t250");
    tables.ReadPotential();
    const auto progress = [&](int exp) {
        const sDataPotential row = tables.GetPotentialByExp(exp);
        return std::array{row.iCurLevel, row.iPrevExp, row.iCurExp};
    };
    // The third number is the width of the level, not its end: at 100 the next threshold is 250,
    // so it gives 250 - 100 = 150. Reaching a threshold already counts as the new level, and past
    // the last row the result is level 50 with zeros.
    EXPECT_THAT(progress(99), ElementsAre(0, 0, 100));
    EXPECT_THAT(progress(100), ElementsAre(1, 100, 150));
    EXPECT_THAT(progress(250), ElementsAre(50, 0, 0));
}

TEST_F(Tables, EventRewardsAreSortedIntoTheirLists) {
    Write("Reward_Event_Bingo", "header\n7\tfirst\n7\tsecond");
    Write("Reward_Event_Charge", "header\n0\t5\n1\t10\t101\t1\t102\t2\t103\t3\n2\t20");
    tables.ReadAllTables();
    // Both rows begin with 7, yet both are kept, as the key is the row's place counted from 0.
    EXPECT_EQ(tables.m_mapEventBingo.Get(1).szDesc, "second");
    EXPECT_EQ(tables.m_listEventChargeAccum.size(), 2u);
    // The first field sorts the rows: 1 goes to the daily list, 0 and 2 to the accumulated one.
    // After the second field, IDs and counts alternate and are split into two arrays.
    ASSERT_EQ(tables.m_listEventChargeDaily.size(), 1u);
    EXPECT_THAT(tables.m_listEventChargeDaily[0].iRewardID, ElementsAre(101, 102, 103));
    EXPECT_THAT(tables.m_listEventChargeDaily[0].iRewardCount, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace prxm2
