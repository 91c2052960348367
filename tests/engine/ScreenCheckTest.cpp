/*
 * Loads small screens from markup and compares the list from ScreenFaults, which must name the
 * faults in order and pass over what is fine. The tests cover texts left unfilled, missing
 * pictures, and things that lie outside the screen or a clipping panel.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ScreenCheck = EngineTest;

TEST_F(ScreenCheck, ALabelShowsOnlyTextThatIsFilledIn) {
    // Near misses stand side by side: [2026] and [ff00] both hold four hex digits, but only the
    // second is a fault, and {team} passes where {0} does not.
    const struct {
        const char* text;
        const char* fault; ///< empty for a text that reads well
    } cases[] = {
        {"Harbour City", ""},
        {"[ffc222]Gold[-] 3/15 W/D/L [2026] {team}", ""},
        {"_empty", "is not filled in"},
        {"{0} wins", "is not filled in"},
        {"Won {1:n0} GP", "is not filled in"},
        {"label/noMail", "shows a string's key"},
        {"[ff00]Gold", "shows a colour tag"},
        {"[b]Bold[/b]", "shows a colour tag"},
    };
    Label& label = Load(R"(<Label anchor="center" width="600"/>)").Require<Label>();
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        const std::vector<std::string> faults = ScreenFaults();
        if (*fault)
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
        else
            EXPECT_THAT(faults, IsEmpty());
    }
}

TEST_F(ScreenCheck, AMissingPictureAndAControlOffTheCanvasAreFound) {
    Object& screen = Load(R"(<Panel>
      <Sprite name="badge" square="40"/>
      <Panel name="offside" touch="accept" square="44" anchor="top end" x="30"/>
      <ScrollView name="list" square="200"><Column>
        <Repeat count="40"><Panel name="row$i" touch="accept" height="50"/></Repeat>
      </Column></ScrollView>
    </Panel>)");
    // The 40 rows need 2000 units in a list of 200, but they can be scrolled into view and are no
    // fault. Neither is a badge that names no sprite yet.
    EXPECT_THAT(ScreenFaults(), ElementsAre(HasSubstr("offside lies off the screen")));

    screen.FindDescendant("badge")->Require<Sprite>().SetSprite("no_such_picture");
    screen.FindDescendant("offside")->Hide();
    EXPECT_THAT(ScreenFaults(), ElementsAre(HasSubstr("the missing sprite \"no_such_picture\"")));
}

TEST_F(ScreenCheck, WhatAClippingPanelHoldsIsCheckedAndSoAreTextsAndIcons) {
    // The popup clips without scrolling, so what it cuts off stays out of reach: btnClose, moved
    // up by 30, loses 30 of its 44 units.
    Load(R"(<Panel>
      <Panel name="popup" clip="true" width="400" height="200" anchor="top">
        <Panel name="btnClose" touch="accept" square="44" anchor="top end" y="-30"/>
        <Label name="lblPrice" literal="1500 SP" anchor="top start" y="-30"/>
        <Label name="lblUnder" literal="cut by the popup" anchor="bottom start" y="40"/>
      </Panel>
      <Sprite name="coin" sprite="icon:flag" square="40" anchor="bottom" y="30"/>
      <Sprite name="glow" sprite="rounded" square="400" anchor="bottom" y="100"/>
      <ScrollView name="list" square="200" anchor="center"><Column>
        <Repeat count="40"><Label name="row$i" literal="Row $i" height="50"/></Repeat>
      </Column></ScrollView>
    </Panel>)");
    // The glow hangs out further than the coin and yet is not listed: the "rounded" sprite may
    // pass the edge where the icon may not.
    EXPECT_THAT(ScreenFaults(), ElementsAre(HasSubstr("btnClose lies off the screen"),
                                            HasSubstr("lblPrice lies off the screen"),
                                            HasSubstr("lblUnder lies off the screen"),
                                            HasSubstr("coin lies off the screen")));
}

} // namespace
} // namespace engine
