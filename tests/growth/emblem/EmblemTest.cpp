/*
 * Checks how an emblem code is turned into a frame, a symbol, two colours and a name, and which
 * pictures a web address may put on screen. The drawing test feeds good and broken codes to one
 * loaded emblem and reads back what it drew. The web test swaps the bytes that a recording host
 * replies with, so it can tell a refused address from a refused picture. The last test works on
 * raw header bytes alone.
 */
#include "engine/base/Files.h"
#include "engine/widgets/Picture.h"
#include "growth/emblem/DownloadTextureEmblem.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "growth/emblem/KZPEmblemData.h"
#include "tests/support/EngineTest.h"

namespace prxm2 {
namespace {

using EmblemTest = EngineTest;

// The parts of a code fall back one by one: in "199103" the frame half is refused and becomes
// EmblemBG_1, while the symbol half 103 still gives EmblemSB_4.
TEST_F(EmblemTest, DrawsEachBadPartAsItsDefault) {
    const struct {
        std::vector<std::string> code;
        std::string frame, symbol, background, symbolTint, text;
    } cases[] = {
        {{"101103", "112233", "445566", "AB.1"}, "EmblemBG_2", "EmblemSB_4", "112233", "445566", "AB.1"},
        {{"flag_47", "", "", ""}, "EmblemBG_1", "flag_47", "FDFEFF", "FFFFFF", "NORVALE"},
        {{"199103", "GGGGGG", "445566FF", "A"}, "EmblemBG_1", "EmblemSB_4", "FDFEFF", "28292C", "A"},
        {{"102-01", "112233"}, "EmblemBG_3", "EmblemSB_1", "112233", "28292C", "NORVALE"},
        {{"xyz124"}, "EmblemBG_1", "EmblemSB_1", "FDFEFF", "28292C", "NORVALE"},
        {{}, "EmblemBG_1", "EmblemSB_1", "FDFEFF", "28292C", "NORVALE"},
    };
    Object& emblem = Load(R"(<Include file="common/emblem.xml" square="32"/>)");
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.code));
        emblem.Require<KZPCtrlEmblem>().SetEmblem(each.code, 0);
        // One object takes the codes in turn, so a single child shows that a new emblem replaces
        // the last one instead of being added to it.
        ASSERT_EQ(emblem.ChildCount(), 1);
        const auto& drawn = emblem.Child(0).Require<KZPEmblemData>();
        EXPECT_EQ(drawn.m_sprFrame->GetSprite(), each.frame);
        EXPECT_EQ(drawn.m_sprSymbol->GetSprite(), each.symbol);
        EXPECT_EQ(drawn.m_sprFrame->color, ParseHexColor(each.background));
        EXPECT_EQ(drawn.m_sprSymbol->color, ParseHexColor(each.symbolTint));
        EXPECT_EQ(drawn.m_lblName->Text(), each.text);
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    }
}

/// Answers every request with the same bytes.
struct PictureHost final : HttpClient {
    std::string bytes;
    std::vector<HttpRequest> requests;

    std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override {
        requests.push_back(request);
        return std::make_shared<HttpCall>(HttpCall{.result = HttpResult::Success, .body = bytes});
    }
    void Poll() override {}
};

TEST(DownloadTextureEmblem, TakesOnlySmallPicturesFromTheWeb) {
    PictureHost host;
    TestRun run({.http = &host});
    Object& object = run.Load(R"(<Picture component="DownloadTextureEmblem"/>)");
    const auto shows = [&](const std::string& address, std::string bytes) {
        host.bytes = std::move(bytes);
        object.Require<DownloadTextureEmblem>().SetTexture(address);
        run.Frames();
        return object.Require<Picture>().surface != nullptr;
    };

    EXPECT_FALSE(shows("file:///etc/emblem.png", EncodePng(Image({64, 64}))));
    // This has to come before the web addresses, because the host keeps a record of the requests
    // it gets.
    EXPECT_TRUE(host.requests.empty());
    for (const Size size : {Size(9, 9), Size(128, 128)})
        EXPECT_TRUE(shows("https://a.test/", EncodePng(Image(size))));
    // The sides are judged separately: 129 by 64 fails on width alone and 64 by 5000 on height
    // alone, while 9 and 128 above are the accepted ends.
    for (const Size size : {Size(8, 8), Size(129, 64), Size(64, 5000)})
        EXPECT_FALSE(shows("https://a.test/", EncodePng(Image(size))));
    EXPECT_FALSE(shows("http://a.test/", "<html>"));
    EXPECT_LE(host.requests.back().maxReplyBytes, 1u << 20);
}

TEST(PeekImageSize, ReadsAJpegHeaderAndSurvivesItsBeingCutShort) {
    const std::string jpeg = ReadFile(AssetPath("sprites/brand/backdrop.jpg")).value();
    EXPECT_EQ(PeekImageSize(jpeg), Size(1280, 960));
    // The prefixes run from empty to 99 bytes, and none may yield a size or read past its end.
    for (size_t length = 0; length < 100; ++length)
        EXPECT_FALSE(PeekImageSize(jpeg.substr(0, length)));
}

} // namespace
} // namespace prxm2
