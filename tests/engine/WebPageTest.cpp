/*
 * Lays out short pieces of HTML and checks where the words land, then which links may be followed.
 * One helper joins the words by their left edges, the other finds a word by its text so that its
 * place can be compared.
 */
#include <gmock/gmock.h>

#include "engine/base/Unicode.h"
#include "engine/html/Html.h"
#include "engine/http/Url.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using WebPageTest = EngineTest;

/// The words of a one-line page as they stand from left to right.
std::string Seen(PageLayout page) {
    // The page was passed by value, so sorting leaves the caller's words in their order.
    std::ranges::sort(page.words, {}, [](const PageWord& word) { return word.rect.min.x; });
    std::u32string line;
    for (const PageWord& word : page.words)
        line += word.text == U" " ? U"|" : word.text;
    return EncodeUtf8(line);
}

const PageWord& Word(const PageLayout& page, std::u32string_view text) {
    // A text that is not found gives the index one past the end, for which at() throws, so the
    // test fails instead of reading beyond the words. The reference points into the page, which
    // has to outlive it.
    return page.words.at(std::ranges::find(page.words, text, &PageWord::text) - page.words.begin());
}

TEST_F(WebPageTest, WrapsToTheWidthAndShowsNoScript) {
    const std::string html =
        "<title>T</title><script>document.write('x')</script><p>one <b>two</b> three</p>";
    EXPECT_EQ(Seen(LayOutHtml(html, {600, 400})), "one|two|three");
    EXPECT_GT(LayOutHtml(html, {90, 400}).size.y, LayOutHtml(html, {600, 400}).size.y);
}

TEST_F(WebPageTest, WordsStandInTheOrderOfTheirDirection) {
    const auto order = [](const PageLayout& page, std::vector<std::u32string> leftToRight) {
        return std::ranges::is_sorted(leftToRight, {},
                                      [&](const auto& text) { return Word(page, text).rect.min.x; });
    };
    // The two Arabic words read from right to left, so the second stands to the left of the first,
    // while the English words around them keep their places.
    EXPECT_TRUE(order(LayOutHtml("<p>go كرة القدم now", {600, 400}), {U"go", U"القدم", U"كرة", U"now"}));

    const PageLayout arabic = LayOutHtml("<html dir=rtl><p>نادي Harbour City <a href=x>هنا</a>", {600, 400});
    EXPECT_TRUE(order(arabic, {U"هنا", U"Harbour", U"City", U"نادي"}));
    // The page is 600 wide and runs from right to left, so its first word stands at the right
    // edge.
    EXPECT_GT(Word(arabic, U"نادي").rect.max.x, 580);
    EXPECT_THAT(arabic.LinkAt(Word(arabic, U"هنا").rect.Center()), testing::Pointee(std::string("x")));
    EXPECT_EQ(arabic.LinkAt(Word(arabic, U"نادي").rect.Center()), nullptr);
}

TEST(ResolveLinkTest, LeadsOnlyToWebAddresses) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"b c.html", "https://club.example/pages/b%20c.html"},
        {"../top.html?x=1", "https://club.example/top.html?x=1"},
        {"http://other.example/", "http://other.example/"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"mailto:coach@club.example", std::nullopt},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(ResolveLink("https://club.example/pages/a.html", link), expected) << link;
    // This link is relative and takes its scheme from the page, which is not a web one.
    EXPECT_EQ(ResolveLink("file:///data/a.html", "b.html"), std::nullopt);
}

} // namespace
} // namespace engine
