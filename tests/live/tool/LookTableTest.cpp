// The table of the footballers' looks as the look editor writes it, read back as the game reads it.

#include <gmock/gmock.h>

#include <fstream>

#include "core/tables/GameTables.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "live/tool/LookTable.h"
#include "tests/support/TempFolder.h"

namespace prxm2 {
namespace {

// One column of the table per morph, so the IDs run from 0 to 7 and a written look always ends in
// eight morph columns, empty ones included.
constexpr int kMorphs = 8;

/// A folder of tables: morphs 0 and 1 are the two sides of one slider, 2 is not in use and has 3 beside it,
/// 4 is one-sided, and 5 to 7 have no rows but that of 4.
class LookTable : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the rows are on disk
    // before ReadMorphInfo opens the file. The writer depends on these rows to tell which morphs
    // are in use, so they have to be read before a test saves.
    void SetUp() override {
        std::ofstream(folder.Path() / "MorphInfo.txt")
            << "header\n0\tHead\tSkull\tWidth\t\t1\t1\t0\t100\t0\n2\tSpare\t\tSpare2\t\t0\t0\t0\t100\t0\n"
               "4\tBody\tTorso\tNeck\t\t1\t0\t0\t100\t0\n";
        tables.ReadMorphInfo();
    }

    // Compares decoded text and not the bytes on disk; WritingTwiceGivesTheSameFile looks at the
    // raw bytes instead.
    std::string ReadBack() const { return DecodeText(ReadFile(tables.TableFile("PlayerCustomize")).value()); }

    // Leaves afMorphData at its defaults, so a test sets just the morphs it is about and the
    // others stand for "no value".
    static sDataPlayerCustomize Look(int id, std::string name) {
        return {.iID = id,
                .szName = std::move(name),
                .szBodyType = "2",
                .szBodyOpt = "#E2AE85FF",
                .szHairName = "Crop",
                .szHairOpt = "#16120FFF",
                .fHairOpt2 = 0.3f,
                .fHairOpt3 = 0.15f,
                .szEtc = "1"};
    }

    // Declared before the tables, which are built from its path; members go in reverse order, so
    // the folder also outlives them.
    TempFolder folder;
    GameTables tables{folder.Path()};
};

TEST_F(LookTable, LooksComeBackAsTheyWereWritten) {
    sDataPlayerCustomize first = Look(10101, "Han Yu-geon");
    // A whole number, a fraction and the top of the range, on both sides of the slider and on the
    // one-sided morph. All three are in use, so none may be dropped.
    first.afMorphData[0] = 40;
    first.afMorphData[1] = 12.5f;
    first.afMorphData[4] = 100;
    sDataPlayerCustomize bald = Look(10102, "Ko Min");
    // An empty hair name must keep its column, or the fields after it would move one to the left
    // when read.
    bald.szHairName.clear();
    tables.m_mapPlayerCustomize.Add(first.szName, first);
    tables.m_mapPlayerCustomize.Add(bald.szName, bald);

    ASSERT_TRUE(SavePlayerCustomizeTable(tables, kMorphs));
    // A second GameTables on the same folder starts empty, so what it holds can only have come
    // from the file.
    GameTables reader{folder.Path()};
    reader.ReadPlayerCustomize();

    ASSERT_EQ(reader.m_mapPlayerCustomize.size(), 2u);
    for (const sDataPlayerCustomize& written : {first, bald}) {
        const sDataPlayerCustomize* read = reader.m_mapPlayerCustomize.Find(written.szName);
        ASSERT_NE(read, nullptr) << written.szName;
        // The floats are compared exactly, so the text written for 0.3f and 0.15f has to read back
        // as the very same values.
        EXPECT_EQ(std::tie(read->iID, read->szBodyType, read->szBodyOpt, read->szHairName, read->szHairOpt,
                           read->fHairOpt2, read->fHairOpt3, read->szEtc),
                  std::tie(written.iID, written.szBodyType, written.szBodyOpt, written.szHairName,
                           written.szHairOpt, written.fHairOpt2, written.fHairOpt3, written.szEtc));
        EXPECT_EQ(read->afMorphData, written.afMorphData) << written.szName;
    }
    EXPECT_EQ(reader.m_mapPlayerCustomize.begin()->szName, "Han Yu-geon") << "rows keep the table's order";
}

TEST_F(LookTable, IsTheHeaderAndALineALookWithAColumnAMorph) {
    sDataPlayerCustomize look = Look(7, "Seo");
    look.afMorphData[1] = 20;   // the second side of a slider, which has no row of its own
    look.afMorphData[2] = 55;   // not in use: dropped
    look.afMorphData[5] = 0.5f; // beside a morph in use
    tables.m_mapPlayerCustomize.Add(look.szName, look);

    // After the ETC value 1 come the morphs 0 to 7: empty, 20, empty, empty, empty, 0.5, empty,
    // empty. The 55 of morph 2 is gone but its column stays, and a morph at 0 is written as
    // nothing.
    EXPECT_EQ(WritePlayerCustomizeTable(tables, kMorphs),
              "ID\tName\tBody\tBody Option\tHair\tHair Option\tHair Option2\tHair Option3\tETC\r\n"
              "7\tSeo\t2\t#E2AE85FF\tCrop\t#16120FFF\t0.3\t0.15\t1\t\t20\t\t\t\t0.5\t\t");
    ASSERT_TRUE(SavePlayerCustomizeTable(tables, kMorphs));
    EXPECT_EQ(ReadBack(), WritePlayerCustomizeTable(tables, kMorphs) + "\n") << "one line break at the end";

    // What the shipped table's generator leaves out reads back as 0, and a short line too.
    GameTables reader{folder.Path()};
    reader.ReadPlayerCustomize();
    const sDataPlayerCustomize& read = *reader.m_mapPlayerCustomize.Find("Seo");
    // Morph 2 was 55 in memory and is 0 here since it was never written. Index 8 lies past the
    // last written column, so it shows what a line too short for the array gives.
    EXPECT_EQ(std::tuple(read.afMorphData[0], read.afMorphData[1], read.afMorphData[2], read.afMorphData[5],
                         read.afMorphData[8]),
              std::tuple(0.f, 20.f, 0.f, 0.5f, 0.f));
}

TEST_F(LookTable, WritingTwiceGivesTheSameFile) {
    sDataPlayerCustomize look = Look(7, "Seo");
    // A third has no finite decimal form, so the first save has to choose its digits; the second
    // must choose the same ones after a trip through the text.
    look.afMorphData[4] = 1.f / 3;
    tables.m_mapPlayerCustomize.Add(look.szName, look);
    ASSERT_TRUE(SavePlayerCustomizeTable(tables, kMorphs));
    const std::string once = ReadFile(tables.TableFile("PlayerCustomize")).value();

    // Reads into the tables that still hold the look, so a row that was added again instead of
    // replaced would also make the two files differ.
    tables.ReadPlayerCustomize();
    ASSERT_TRUE(SavePlayerCustomizeTable(tables, kMorphs));
    EXPECT_EQ(ReadFile(tables.TableFile("PlayerCustomize")).value(), once);
}

TEST_F(LookTable, AWriteThatFailsSaysSoAndLeavesTheFileWhole) {
    tables.m_mapPlayerCustomize.Add("Seo", Look(7, "Seo"));
    // A folder under the table's own name makes opening it for writing fail, without any need for
    // file permissions.
    std::filesystem::create_directory(tables.TableFile("PlayerCustomize"));
    // Has to outlive the sink, whose callback appends to it by reference.
    std::vector<std::string> log;
    const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            log.emplace_back(line);
    });
    EXPECT_FALSE(SavePlayerCustomizeTable(tables, kMorphs));
    // ElementsAre with one matcher asks for exactly one error line, so a failure reported twice
    // would not pass.
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("cannot write PlayerCustomize.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(tables.TableFile("PlayerCustomize")));
}

} // namespace
} // namespace prxm2
