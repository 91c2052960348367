/*
 * Checks where layouts put their objects, what a faulty layout reports, how much work an unchanged
 * screen causes and which pixels are drawn. Tests load XML into the active scene, find an object
 * by name and compare its rectangle on a canvas that is 1280 wide and, by default, 720 high. The
 * direction and size of the canvas are global state, so tests set them before they measure.
 */
#include "engine/layout/Layout.h"
#include "engine/base/DataError.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/EngineTest.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, which would not look into the unnamed
// namespace below. The order is that of Rect::At: position, then size.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << " " << rect.min.y << " " << rect.Width() << " " << rect.Height();
}

namespace {

class Layout : public EngineTest {
protected:
    static Rect Place(std::string_view target) { return CanvasRect(RequireTarget(target)); }
};

TEST_F(Layout, PlacesChildren) {
    // In the first case the row has 1280 - 20 of padding - 10 of gaps - 160 of fixed panels = 1090
    // left to grow into, starting at 10 + 100 + 5 = 115. In the second the hidden panel takes
    // neither height nor gap, so x starts at 10 + 8 = 18 and gets 25% of 720 - 8, which is 178.
    const struct {
        const char* xml;
        // In the first grid two cells of 500 fit in a row and the hidden one is skipped, so x
        // opens the second row at 40 + 10 = 50. In the second grid the repeated panels count as
        // cells, and a cell height of 0 shares out 720 as 360 each. In the last case the margin
        // reads vertical, then horizontal: 30 + 2 * 2 + 2 * 4 = 42 wide.
        Rect expected;
    } cases[] = {
        {R"(<Row pad="10" gap="5"><Panel width="100"/><Panel name="x" grow="1" height="20"/><Panel width="60"/></Row>)",
         Rect::At({115, 350}, {1090, 20})},
        {R"(<Column gap="8"><Panel height="50" hidden="true"/><Panel height="10"/><Panel name="x" height="25%"/></Column>)",
         Rect::At({0, 18}, {1280, 178})},
        {R"(<Row items="spread top"><Panel square="40"/><Panel square="40"/><Panel name="x" square="40"/></Row>)",
         Rect::At({1240, 0}, {40, 40})},
        {R"(<Panel pad="50"><Panel name="x" square="20" anchor="bottom end" x="-4" overlay="true"/></Panel>)",
         Rect::At({1256, 700}, {20, 20})},
        {R"(<Panel><Panel name="x" square="20" at="0.25 0.5"/></Panel>)", Rect::At({310, 350}, {20, 20})},
        {R"(<Grid cell="500 40" gap="10"><Panel/><Panel hidden="true"/><Panel/><Panel name="x"/></Grid>)",
         Rect::At({0, 50}, {500, 40})},
        {R"(<Grid rows="2" cell="100 0"><Repeat count="3"><Panel/></Repeat><Panel name="x"/></Grid>)",
         Rect::At({100, 360}, {100, 360})},
        {R"(<Panel><Column name="x" anchor="top start" pad="4"><Panel width="30" height="10" margin="1 2"/></Column></Panel>)",
         Rect::At({0, 0}, {42, 20})},
    };
    for (const auto& [xml, expected] : cases) {
        Object& root = Load(xml);
        // Needed in each round, because the one before leaves the canvas running from right to
        // left.
        Canvas::SetRightToLeft(false);
        EXPECT_EQ(Place("x"), expected) << xml;
        Canvas::SetRightToLeft(true);
        // Mirroring swaps the edges: a right edge at 1205 becomes a left edge at 1280 - 1205 = 75,
        // while height and size stay.
        EXPECT_EQ(Place("x"), Rect::At({1280 - expected.max.x, expected.min.y}, expected.Size())) << xml;
        // Switching it off at the root holds for everything below, though the canvas itself still
        // runs from right to left.
        root.EditBox().mirrors = false;
        EXPECT_EQ(Place("x"), expected) << xml;
        // Every case names its target x, so this tree must be gone before the next one loads.
        root.DestroyNow();
    }
}

TEST_F(Layout, TheCanvasFollowsTheWindowWithinItsLimits) {
    // The width stays 1280 and the height follows the window's shape within 590 to 960: 2000 by
    // 500 would give 320 and is raised, 800 by 900 would give 1440 and is lowered.
    for (const auto& [window, height] :
         {std::pair{Size(1920, 1080), 720}, {{2000, 500}, 590}, {{800, 900}, 960}}) {
        Canvas::FollowWindow(window);
        EXPECT_EQ(Canvas::GetSize(), Vec2(1280, height));
        EXPECT_LT(glm::distance(Canvas::ToPixels()(Canvas::Bounds().Center()), Vec2(window) / 2.f), 1.5f);
    }
}

TEST_F(Layout, AFaultNamesItsLineAndAddsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Label field="m_missing"/>)", "field m_missing"},
        {R"(<Label field="others"/>)", "is not what Probe wants"},
        {R"(<Button click="OnMissing"/>)", "handler OnMissing"},
        {R"(<Label style="missing"/>)", "no style \"missing\""},
        {R"(<Sprite sprite="missing"/>)", "is not a sprite"},
        {R"(<Label icon="icon:missing_icon"/>)", "is not a sprite"},
        {R"(<Label text="label/ok"/>)", "string table"},
        {R"(<Label colour="gold"/>)", "no attribute colour"},
        {R"(<Label width="wide"/>)", "is not a number"},
        {R"(<Missing/>)", "no component Missing"},
        {R"(<Include file="missing.xml"/>)", "cannot read layouts/missing.xml"},
        {R"(<Label =/>)", ""},
    };
    for (const auto& [element, reason] : cases) {
        const std::string xml = std::string("<Panel component=\"Probe\">\n") + element + "</Panel>";
        EXPECT_THAT([&] { Load(xml); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                            testing::StartsWith("layout:2: "), testing::HasSubstr(reason))));
        // Loading is all or nothing: the outer Panel is well formed, yet it must not stay behind.
        EXPECT_EQ(Scenes::Active().ChildCount(), 0);
    }
}

TEST_F(Layout, AStillScreenCostsNoLayoutAndNoShaping) {
    ShowGallery("ar");
    Frames(2);
    Screenshot();
    // Taken after the screen has settled and been drawn once; hovering, scrolling and a second of
    // frames must then leave both counters unchanged.
    const auto before = std::pair(LayoutWorkDone(), ShapingWorkDone());
    Hover("btnPlay");
    TurnWheel("list", -3);
    RunFor(1);
    Screenshot();
    EXPECT_EQ(std::pair(LayoutWorkDone(), ShapingWorkDone()), before);
}

TEST_F(Layout, DrawsClippedTintedAndFaded) {
    Load(R"(<Panel bg="solid" bgColor="#0000FF">
              <Panel square="100" anchor="top start" clip="true" alpha="0.5">
                <Sprite sprite="solid" color="#FF0000" square="400" angle="30"/>
              </Panel>
              <Sprite sprite="" anchor="fill"/>
              <Sprite sprite="solid" color="#00FF00" width="200" height="10" anchor="bottom start" fillAmount="0.5"/>
            </Panel>)");
    const Image image = Screenshot();
    // Each pair of pixels straddles an edge. The clip ends at 100, with half-transparent red over
    // blue inside it, and the bar is filled for half of its 200, so 99 is green and 100 is blue
    // again.
    const std::pair<Size, Vec3> pixels[] = {{{99, 99}, {128, 0, 127}},
                                            {{100, 99}, {0, 0, 255}},
                                            {{99, 715}, {0, 255, 0}},
                                            {{100, 715}, {0, 0, 255}}};
    for (const auto& [at, color] : pixels)
        EXPECT_LE(glm::distance(Vec3(image.At(at.x, at.y)), color), 2) << at.x << " " << at.y;
}

} // namespace
} // namespace engine
