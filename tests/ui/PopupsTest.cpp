#include "engine/scene/Reflect.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/UiTest.h"
#include "tests/ui/Listener.h"
#include "ui/KZPCtrlSystemMsg.h"
#include "ui/Roles.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the last page that the guide asked for; -1 means that none was asked for yet.
struct GuidedShop : KZPPanel, ShopGuide {
    int page = -1;

    void SetGuideEnter(int newPage) override { page = newPage; }
};

// Records the chat lines in order and ignores the timer calls, so a test can compare the whole
// list at once.
struct NotingChat : KZPCtrl, ChatBar {
    std::vector<std::string> lines;

    void IncreseChatTimer() override {}
    void ResetChatTimer() override {}
    void AddChatListCtrl(const std::string& text, Color) override { lines.push_back(text); }
};

ENGINE_COMPONENT(GuidedShop, KZPPanel) {}
ENGINE_COMPONENT(NotingChat, KZPCtrl) {}

class PopupsTest : public UiTest {
protected:
    PopupsTest() {
        AddScreen(eKZPPanel::Home);
        AddScreen(eKZPPanel::Shop, R"(<Panel component="GuidedShop"/>)");
        // With the shop current, one more Escape after the last popup has a screen to leave.
        GoTo(eKZPPanel::Shop);
    }

    KZPCtrl& AddPopup(eCtrl id) {
        return AddControl(id, R"(<Include file="common/popup.xml" component="KZPCtrlPopup"/>)")
            .Require<KZPCtrl>();
    }

    // Answers come back to the listener with this handle, which tells apart questions that share
    // the one message popup.
    void Ask(int handle, ePopupType type = ePopupType::Confirm) {
        Controls().ActivePopup(handle, &m_listener.GetObject(), type, "Sure?");
    }

    Listener& m_listener = Load(R"(<Panel component="Listener"/>)").Require<Listener>();
};

TEST_F(PopupsTest, TheNewestPopupIsOnTopAndTheBackKeyClosesThemInTurn) {
    // Registered in the opposite order to their opening, so the stacking can follow only from the
    // calls that open them.
    KZPCtrl& second = AddPopup(eCtrl::PopupCoupon);
    KZPCtrl& first = AddPopup(eCtrl::PopupEvent);
    first.SetPopup();
    second.SetPopup();
    // Opening it again must not stack it twice: a single Escape has to close it below.
    second.SetPopup();
    RunFor(0.3);
    EXPECT_NO_THROW(TouchPoint("PopupCoupon/btnClose"));
    // A touch point is refused for a button that is covered, even though its popup is still shown.
    EXPECT_THROW(TouchPoint("PopupEvent/btnClose"), DataError);
    EXPECT_THROW(TouchPoint("btnBack"), DataError);
    Ask(1);
    EXPECT_THROW(TouchPoint("PopupCoupon/btnClose"), DataError);

    // Listed from top to bottom. Each name is checked as shown just before its own key press, so
    // an Escape that closed two layers at once would fail.
    for (const char* closed : {"PopupMsg", "PopupCoupon", "PopupEvent", "Shop"}) {
        EXPECT_TRUE(IsShown(closed)) << closed;
        PressKey(Key::Escape);
        EXPECT_FALSE(IsShown(closed)) << closed;
    }
    // Closing the question with the back key sends no answer, not even a cancel.
    EXPECT_THAT(m_listener.Take(), IsEmpty());
}

TEST_F(PopupsTest, SomeControlsHoldTheBackKey) {
    KZPCtrl& below = AddPopup(eCtrl::PopupCoupon);
    below.SetPopup();
    for (const eCtrl id : {eCtrl::Loading, eCtrl::PopupLiveResult, eCtrl::PopupTutorial,
                           eCtrl::PopupCheckMacro, eCtrl::PopupCardGet}) {
        KZPCtrl& holder = AddPopup(id);
        holder.SetPopup();
        PressKey(Key::Escape);
        EXPECT_TRUE(holder.IsShown() && below.IsShown()) << EnumName(id);
        // Closes the holder by its own exit, so that the next one is tested over the same popup
        // below.
        holder.OnClickExit();
    }
}

TEST_F(PopupsTest, ATapBesideADismissablePopupClosesIt) {
    KZPCtrl& popup = AddPopup(eCtrl::PopupTip);
    popup.OpenPopup(eBackground::Dismissable);
    Tap("PopupTip/background");
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(Controls().IsEnableBack());
}

TEST_F(PopupsTest, OnlyTheLatestQuestionIsAnsweredAndAnAnswerMayAskAnother) {
    Ask(1, ePopupType::Warning);
    EXPECT_FALSE(IsShown("btnCancel"));
    // Takes the place of question 1, which therefore never gets an answer.
    Ask(2);
    // Runs inside the answer to question 2, so the new question must survive the closing of the
    // old one.
    m_listener.afterEach = [this] { Ask(3); };
    Tap("btnOK");
    RunFor(0.3);
    // Without this, the cancel would ask question 3 again and the popup would still be shown at
    // the end.
    m_listener.afterEach = {};
    Tap("btnCancel");
    RunFor(0.1);
    EXPECT_THAT(m_listener.Take(), ElementsAre("ok 2", "cancel 3"));
    EXPECT_FALSE(IsShown("PopupMsg"));
}

TEST_F(PopupsTest, QuestionsWithoutAReceiverOpenTheShopOrQuit) {
    const auto confirm = [this](int handle) {
        Controls().ActivePopup(handle, nullptr, ePopupType::Warning, "Well?");
        Tap("btnOK");
    };
    AddPopup(eCtrl::PopupCoupon).SetPopup();
    AddPopup(eCtrl::PupupClubInfo).SetPopup();
    confirm(106);
    EXPECT_TRUE(IsShown("PopupCoupon"));
    confirm(104);
    EXPECT_EQ(Screens().GetPanel<GuidedShop>(eKZPPanel::Shop)->page, 4);
    EXPECT_TRUE(Controls().IsEnableBack());

    bool wentToMarket = false;
    // Becomes true only if the launch comes before the quit request; a launch after it would leave
    // false.
    Desktop::Get().launch = [&](const std::string&) { wentToMarket = !Engine::IsQuitRequested(); };
    confirm(20000);
    EXPECT_TRUE(wentToMarket);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(PopupsTest, NoToastIsLostAndOrdinaryOnesReachTheChat) {
    const auto& chat = AddControl(eCtrl::Chat, R"(<Panel component="NotingChat"/>)").Require<NotingChat>();
    // With no delay the first fades out while the last ones still wait.
    Controls().GetCtrl<Toast>(eCtrl::SystemMsg).delay = -1;
    const std::vector<std::string> texts{"one", "two", "three", "four", "five"};
    for (const std::string& text : texts)
        Controls().ActiveMessage(text);
    Controls().ActiveMessage("");
    Controls().ActiveNotice("a notice");
    EXPECT_TRUE(RunUntil([] { return !IsShown("SystemMsg"); }));
    GoTo(eKZPPanel::Login);
    Controls().ActiveMessage("before signing in");
    EXPECT_TRUE(IsShown("\"before signing in\""));
    // Just the five ordinary toasts are expected: the empty text, the notice and the message on
    // the login screen must not reach the chat.
    EXPECT_EQ(chat.lines, texts);
}

} // namespace
} // namespace prxm2
