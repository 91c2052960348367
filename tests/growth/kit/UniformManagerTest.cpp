#include "growth/kit/KZPUniformManager.h"
#include "growth/kit/KitArt.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using UniformManager = CoreTest;

engine::Pixel PixelAt(const std::shared_ptr<engine::Surface>& texture, engine::Vec2 uv) {
    const engine::Image& image = texture->GetImage();
    return image.At(static_cast<int>(uv.x * image.size.x), static_cast<int>(uv.y * image.size.y));
}

TEST_F(UniformManager, EveryKitOfTheTableIndexesItsArrays) {
    const KZPUniformManager& kits = KZPUniformManager::inst();
    const auto fits = [](const auto& list, int index) { return index >= 0 && index < std::ssize(list); };
    ASSERT_FALSE(Data().m_mapUniform.empty());
    for (const sDataUniform& kit : Data().m_mapUniform) {
        const std::array<int, 5>& m = kit.iMatIndex;
        EXPECT_TRUE(fits(kits.m_texShirts, m[0]) && fits(kits.m_clrShirts, m[0]) &&
                    fits(kits.m_clrNumber, m[0]))
            << kit.iID;
        EXPECT_TRUE(fits(kits.m_texShorts, m[1]) && fits(kits.m_texSocks, m[2])) << kit.iID;
        EXPECT_TRUE(fits(kits.m_texShoes, m[3]) && fits(kits.m_texGlove, m[4])) << kit.iID;
        // The shirt's index is the kit's place among the kit pictures' colours.
        EXPECT_EQ(KitColours()[m[0]].id, kit.iID);
    }
}

TEST_F(UniformManager, NumbersAreClampedToOneToNinetyNine) {
    const KZPUniformManager& kits = KZPUniformManager::inst();
    ASSERT_EQ(kits.m_texNumber.size(), 99u);
    EXPECT_EQ(KZPUniformManager::GetNumTex(0), kits.m_texNumber.front());
    EXPECT_EQ(KZPUniformManager::GetNumTex(1), kits.m_texNumber.front());
    EXPECT_EQ(KZPUniformManager::GetNumTex(10), kits.m_texNumber[9]);
    EXPECT_EQ(KZPUniformManager::GetNumTex(100), kits.m_texNumber.back());
    EXPECT_EQ(KZPUniformManager::GetNumTex(-5), kits.m_texNumber.front());
    // A number is white ink on clear: "1" has its stroke right of centre, "88" has ink in both halves.
    EXPECT_EQ(PixelAt(KZPUniformManager::GetNumTex(1), {0.25f, 0.5f}).a, 0);
    EXPECT_EQ(PixelAt(KZPUniformManager::GetNumTex(88), {0.25f, 0.5f}), engine::Pixel(255));
    EXPECT_EQ(PixelAt(KZPUniformManager::GetNumTex(88), {0.75f, 0.5f}), engine::Pixel(255));
}

TEST_F(UniformManager, ShirtsWearTheirPatternFrontAndBack) {
    // Red and white stripes: the front's centre is white trim, and straight behind it too.
    const sKitColours& stripes = KitColours()[0];
    ASSERT_EQ(stripes.pattern, "stripes");
    const std::shared_ptr<engine::Surface> shirt = kitart::Shirt(stripes);
    EXPECT_NEAR(PixelAt(shirt, {0.001f, 0.4f}).r, PixelAt(shirt, {0.501f, 0.4f}).r, 8);
    EXPECT_GT(PixelAt(shirt, {0.001f, 0.4f}).g, 200);
    EXPECT_LT(PixelAt(shirt, {0.2f, 0.4f}).g, 80); // red at his right side

    EXPECT_TRUE(kitart::TrimAt("halves", {75, 50}));
    EXPECT_FALSE(kitart::TrimAt("halves", {25, 50}));
    EXPECT_FALSE(kitart::TrimAt("no such pattern", {50, 50}));
}

} // namespace
} // namespace prxm2
