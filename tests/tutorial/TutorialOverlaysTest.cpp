/*
 * Checks the game's real tutorial popup against the step tables: each step of each stage needs an
 * overlay of its name, a text label in it and a string in every language. The fixture loads the
 * popup's layout under the control manager, and the test walks stages, steps and languages in
 * nested loops.
 */
#include <set>

#include <gmock/gmock.h>

#include "tests/support/UiTest.h"
#include "tutorial/KZPCtrlPopupTutorial.h"

namespace prxm2 {
namespace {

class TutorialOverlays : public UiTest {
protected:
    TutorialOverlays() {
        // Registered here because UiTest loads only the layouts under ui/.
        Register(eCtrl::PopupTutorial, Layouts::Load("tutorial/popup_tutorial.xml", Controls().GetObject()));
    }
};

// A step without its overlay would hold its stage for good, and one without its text would show nothing.
TEST_F(TutorialOverlays, EveryStepOfEveryStageHasItsOverlayAndItsTextInEveryLanguage) {
    const Object& popup = Controls().GetCtrl(eCtrl::PopupTutorial).GetObject();
    std::set<std::string> names;
    for (int stage = 0; stage < static_cast<int>(Index(eTutorialStage::eNum)); ++stage) {
        for (int step = 0; step < TutorialStepCount(static_cast<eTutorialStage>(stage)); ++step) {
            const std::string name = TutorialStepName(static_cast<eTutorialStage>(stage), step);
            names.insert(name);
            const Object* overlay = popup.FindChild(name);
            // Asserts instead of expecting, since the next check reads through the overlay.
            ASSERT_TRUE(overlay && overlay->Get<KZPCtrlTutorial>()) << name;
            EXPECT_TRUE(overlay->Get<KZPCtrlTutorial>()->m_lblText) << name;
            for (int language = 0; language < static_cast<int>(Index(eDataString::Num)); ++language)
                EXPECT_THAT(Data().GetStringElement(static_cast<eDataString>(language), "tutorial", name),
                            testing::Not(testing::IsEmpty()))
                    << name << " in language " << language;
        }
    }
    // Distinct names, not steps: the counts listed in TutorialTest.cpp add up to 118, but stages
    // share steps such as eStepSubEnd, which the set holds once.
    EXPECT_EQ(names.size(), 103);
}

} // namespace
} // namespace prxm2
