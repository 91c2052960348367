/*
 * Pins the text helpers down with inputs and exact results. Bad input is covered too, and
 * depending on the helper it is kept as it stands, replaced by a mark, or refused.
 */
#include <gmock/gmock.h>

#include "engine/base/DataError.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/UrlForm.h"

namespace engine {
namespace {

TEST(Format, FillsPlaceholders) {
    // A width counts digits without the sign, halves round up (81.25 gives 81.3), a result of zero
    // loses its minus, and text put in for one placeholder is not searched for others.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1} {0} {1}", "a", 2, "unused"), "2 a 2"},
        {Format("{0}:{1:D2}:{2:D2}", 25, 0, 123), "25:00:123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:n0} {1:n0} {2:N0}", 1234567, -1000, 999.5f), "1,234,567 -1,000 1,000"},
        {Format("{0:0.#} {1:0.#} {2:0.#}", 81.0f, 81.25f, 0.15f), "81 81.3 0.2"},
        {Format("{0:0.0} {1:0.0} {2:0.0}", 7, 9.96f, -0.04f), "7.0 10.0 0.0"},
        {Format("({0:0.} FPS)", 59.6f), "(60 FPS)"},
        {Format("{0} {1} {2}", 0.1f, 2.0f, 1e7f), "0.1 2 10000000"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0}{1}", "{1}", "x"), "{1}x"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, PrintsBadPlaceholdersAsTheyStand) {
    for (const char* format :
         {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{0:Q}", "{0:D9999}", "{99999999999}"})
        EXPECT_EQ(Format(format, 7), format);
}

TEST(Strings, ParsesWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseFloat("-1.5"), -1.5f);
    // The fourth text is one more than a 32-bit int can hold.
    for (const char* text : {"", "12a", "1.0", "2147483648", "+-1", "0x10"})
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    EXPECT_EQ(TryParseFloat("nan"), std::nullopt);
    EXPECT_THROW(ParseInt(""), DataError);
}

TEST(Unicode, CountsAndConverts) {
    EXPECT_EQ(Utf16Length("a한😀"), 4u);
    EXPECT_EQ(ToLower("ÇÃO Д"), "ção д");
    EXPECT_EQ(DecodeUtf8("a\xFF\xED\xA0").front(), U'a');
    EXPECT_EQ(DecodeUtf8("a\xFF").back(), U'\uFFFD');
    // The length is passed because the bytes include a zero, which would end a C string early.
    EXPECT_EQ(DecodeText(std::string_view("\xFF\xFE\x5C\xD5\x3D\xD8\x00\xDE", 8)), "한😀");
    // Positions count code points, so the emoji is one. Breaks follow the spaces at 1 and 4, and
    // the end of the text, 6, is listed too.
    EXPECT_THAT(FindBoundaries(U"😀 ab c", Boundary::Line), testing::ElementsAre(2, 5, 6));
}

TEST(UrlForm, KeepsOrderAndEscapes) {
    UrlForm form;
    form.Add("Data", "a+b/c= &한");
    form.Add("Id", 7);
    EXPECT_EQ(form.Encode(), "Data=a%2Bb%2Fc%3D%20%26%ED%95%9C&Id=7");
    EXPECT_EQ(UrlForm::Decode(form.Encode()), form);
    // Decoding also takes + as a space and leaves a cut-off escape as it is.
    EXPECT_EQ(UrlForm::Decode("a=1+%4&b").Find("a"), "1 %4");
}

} // namespace
} // namespace engine
