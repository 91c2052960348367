/*
 * Holds the commands that a journey can be written in, each a usage line, a help text and a
 * function. Journey compares a line with the usages in the order of AllCommands and hands the
 * function only the words after the command's own, so that words[0] is the first one filled in. A
 * command fails by throwing, mostly through Check, and returns nothing. Those that change what is
 * shown then run some frames, so that the next line meets the result.
 */
#include <fstream>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/base/Unicode.h"
#include "engine/html/WebView.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Values.h"
#include "engine/scene/World.h"
#include "tests/driver/EveryScreen.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Tree.h"
#include "tests/gallery/FootballerSheets.h"
#include "tests/gallery/Gallery.h"
#include "tests/gallery/MotionSheets.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

// In seconds. The help text of "until T" names the 30 as well, so the two have to change together.
constexpr float kUsualPatience = 30;
constexpr float kUsualHold = 1;

// Optional words may be missing from the span, so the index is checked before the word is read.
// "hold T" has one word here, and NumberAt(w, 1, kUsualHold) gives 1.
float NumberAt(Words words, size_t index, float fallback = 0) {
    return index < words.size() ? ParseValue<float>(words[index]) : fallback;
}

// The complaint is put together before the call even when the condition holds, so building it must
// be possible in both cases.
void Check(bool holds, const std::string& complaint) {
    if (!holds)
        throw DataError(complaint);
}

bool IsShown(const std::string& target) {
    return !FindTargets(target).empty();
}

// The line was split at blanks, and the words are joined again with one blank each. Text whose
// blanks matter has to be in quotes, which keep it one word until Unquoted takes them off.
void Type(Journey& journey, Words words) {
    journey.Type(words[0], Unquoted(fmt::format("{}", fmt::join(words.subspan(1), " "))));
}

void PressKey(Journey& journey, Words words) {
    const std::string name = ToLower(words[0]);
    // "ctrl+shift+V" becomes "ctrl+shift+v": the part after the last plus is the key, and the
    // modifiers are looked for with their plus, in any order.
    const std::string key = Split(name, '+').back();
    const std::optional<Key> known = EnumFromName<Key>(key == "back" ? "escape" : key);
    Check(known.has_value(), "there is no key " + words[0]);
    journey.PressKey(*known, Contains(name, "ctrl+"), Contains(name, "shift+"));
}

void UntilShown(Journey& journey, Words words) {
    // The result of the wait is dropped, because RequireTarget looks again and raises the
    // complaint, as it does for "expect T".
    journey.RunUntil([&] { return IsShown(words[0]); }, NumberAt(words, 1, kUsualPatience));
    RequireTarget(words[0]);
}

// Has to stand before "until T [SECONDS]" in the table. That usage would also fit "until not
// Home", with "not" as the target and "Home" as the seconds.
void UntilGone(Journey& journey, Words words) {
    Check(journey.RunUntil([&] { return !IsShown(words[0]); }, NumberAt(words, 1, kUsualPatience)),
          words[0] + " is still shown");
}

void UntilTappable(Journey& journey, Words words) {
    journey.RunUntil([&] { return IsTappable(words[0]); }, NumberAt(words, 1, kUsualPatience));
    // Called for its complaint alone when the wait ran out; the point is not used.
    TouchPoint(words[0]);
}

// The usage takes exactly one word of text, so a text with blanks must be quoted. Without quotes
// the line has too many words and fits no command.
void ExpectText(Journey&, Words words) {
    const std::string text = VisibleText(RequireTarget(words[0]));
    Check(text == Unquoted(words[1]), fmt::format("{} reads \"{}\"", words[0], text));
}

void ExpectReadable(Journey&, Words) {
    const std::vector<std::string> faults = UnreadableLabels();
    Check(faults.empty(), fmt::format("{}", fmt::join(faults, "; ")));
}

/// Waits until a web page shows that word, and gives its centre on the canvas.
Vec2 AwaitPageWord(Journey& journey, const std::string& text) {
    // Filled in by the condition below while it is polled. Check throws if the wait fails, so the
    // value is there when it is read at the end.
    std::optional<Vec2> place;
    const auto isFound = [&] {
        // The word's place is mapped through its view's object, so the layout has to be up to date
        // first.
        UpdateLayout();
        for (const WebView* view : World::Root().GetAllBelow<WebView>()) {
            const std::vector<PageWord>& words = view->Page().words;
            const auto word = std::ranges::find(words, DecodeUtf8(text), &PageWord::text);
            // A page that is still loading is passed over even if it has the word, since its words
            // may yet move. If several views show the word, the last one counts.
            if (word != words.end() && !view->IsLoading())
                place = ToCanvas(view->GetObject())(word->rect.Center());
        }
        return place.has_value();
    };
    Check(journey.RunUntil(isFound), "no page shows " + text);
    return *place;
}

void WriteTree(Journey&, Words words) {
    // std::endl flushes, so that a write that fails late still shows in the state of the stream,
    // which is gone after this statement.
    Check(static_cast<bool>(std::ofstream(words[0]) << DescribeTree() << std::endl),
          "cannot write " + words[0]);
}

/// Opens a popup whose way in comes with a later screen.
void OpenControl(Journey& journey, Words words) {
    const std::optional<eCtrl> control = EnumFromName<eCtrl>(words[0]);
    Check(control.has_value(), "there is no control " + words[0]);
    KZPCtrlManager::inst().GetCtrl(*control).SetPopup();
    journey.Frames();
}

/// Switches to a screen that no menu opens.
void ShowScreen(Journey& journey, Words words) {
    const std::optional<eKZPPanel> screen = EnumFromName<eKZPPanel>(words[0]);
    Check(screen.has_value(), "there is no screen " + words[0]);
    KZPPanelManager::inst().SetCurPanel(*screen);
    journey.Frames();
}

void VisitEach(Journey& journey, Words words) {
    // Without a folder the path is empty and no pictures are written. The faults of the whole
    // round come back together, so one bad screen does not hide the next.
    const std::vector<std::string> faults =
        VisitEveryScreen(journey, words.empty() ? "" : Unquoted(words[0]));
    Check(faults.empty(), fmt::format("{} faults:\n{}", faults.size(), fmt::join(faults, "\n")));
}

void Resize(Journey& journey, Words words) {
    // "1280x720" gives two parts. "1280" gives one and is refused before sides[1] is read.
    const std::vector<std::string> sides = Split(words[0], 'x');
    Check(sides.size() == 2, "write the size as 1280x720");
    Check(!journey.GetWindow().HasDrawn(), "the window cannot change its size once a picture has been taken");
    journey.GetWindow().Resize(Size(ParseInt(sides[0]), ParseInt(sides[1])));
    journey.Frames(2);
}

void Gallery(Journey& journey, Words words) {
    // Only the engine is started again, not the game, so the widgets have the canvas to
    // themselves.
    journey.RestartEngine();
    ShowGallery(words[0]);
    journey.Frames();
}

// The first that fits a line is run, so those with more words of their own come before their shorter kin.
constexpr Command kCommands[] = {
    {"tap T", "press and release", [](Journey& j, Words w) { j.Tap(w[0]); }},
    {"follow WORD", "tap that word of a web page",
     [](Journey& j, Words w) { j.HoldAt(AwaitPageWord(j, w[0]), 0); }},
    {"hold T [SECONDS]", "a long press",
     [](Journey& j, Words w) { j.Hold(w[0], NumberAt(w, 1, kUsualHold)); }},
    {"drag T T", "from one to the other", [](Journey& j, Words w) { j.Drag(w[0], w[1]); }},
    {"drag T X Y", "by that many units",
     [](Journey& j, Words w) {
         // A line such as "drag T 10 -5" has four words, too many for "drag T T", and so comes
         // here.
         j.DragBy(w[0], {NumberAt(w, 1), NumberAt(w, 2)});
     }},
    {"hover T", "point at it", [](Journey& j, Words w) { j.Hover(w[0]); }},
    {"wheel T NOTCHES", "negative scrolls on",
     [](Journey& j, Words w) { j.TurnWheel(w[0], NumberAt(w, 1)); }},
    {"reveal T", "turn the wheel until it is in view", [](Journey& j, Words w) { j.Reveal(w[0]); }},
    {"type T TEXT...", "in place of what the input holds", Type},
    {"key NAME", "such as Escape, Enter, F4 or ctrl+V", PressKey},

    {"wait SECONDS", "let time pass", [](Journey& j, Words w) { j.RunFor(NumberAt(w, 0)); }},
    {"until not T [SECONDS]", "wait for it to go", UntilGone},
    {"until tappable T [SECONDS]", "wait until a touch would reach it", UntilTappable},
    {"until page shows WORD", "wait for a web page with that word",
     [](Journey& j, Words w) { AwaitPageWord(j, w[0]); }},
    {"until T [SECONDS]", "wait for it to be shown, for 30 s at most", UntilShown},

    {"expect not T", "it is not shown", [](Journey&, Words w) { Check(!IsShown(w[0]), w[0] + " is shown"); }},
    {"expect blocked T", "it is shown, but no touch reaches it",
     [](Journey&, Words w) { Check(IsShown(w[0]) && !IsTappable(w[0]), w[0] + " is not blocked"); }},
    {"expect error TEXT", "the game will log such an error",
     [](Journey& j, Words w) { j.ExpectError(Unquoted(w[0])); }},
    {"expect quit", "the game has asked to quit",
     [](Journey&, Words) { Check(Engine::IsQuitRequested(), "the game goes on"); }},
    {"expect readable", "no label is cut short or unfilled", ExpectReadable},
    {"expect T TEXT", "it reads just so", ExpectText},
    {"expect T", "it is shown", [](Journey&, Words w) { RequireTarget(w[0]); }},

    {"restart", "quit the game and start it again", [](Journey& j, Words) { j.RestartGame(); }},
    {"restart in SCENE",
     "the same, in Scene_Main, Tool_Live (the match tool) or Tool_Customizing (the look editor)",
     [](Journey& j, Words w) { j.RestartIn(Unquoted(w[0])); }},
    {"copy tables", "from the next restart, read the tables from a copy, which the look editor writes",
     [](Journey& j, Words) { j.UseCopiedTables(); }},
    {"include FILE", "play another journey", [](Journey& j, Words w) { j.Include(Unquoted(w[0])); }},
    {"shot FILE.png", "save a screenshot", [](Journey& j, Words w) { j.SaveScreenshot(Unquoted(w[0])); }},
    {"tree FILE.json", "save the shown objects", WriteTree},
    {"motions", "film the footballer through each of his clips, into contact sheets",
     [](Journey& j, Words) { FilmMotions(j, "."); }},
    {"footballers",
     "film the footballer in several looks and kits, smiling, and at his four levels of detail",
     [](Journey& j, Words) { FilmFootballers(j, "."); }},
    {"open CONTROL", "open a popup by its name, as PopupEngreveCombine", OpenControl},
    {"show SCREEN", "switch to a screen by its name, as MatchInfinity", ShowScreen},
    {"every screen [FOLDER]",
     "show each screen and popup in each language, and fail on what is unreadable, missing or off the screen; "
     "with a folder, film each into a sheet of its six languages there",
     VisitEach},
    {"window WxH", "resize the window before any picture is taken, as 1280x590", Resize},
    {"gallery LANGUAGE", "show every widget in place of the game: en, ko or ar", Gallery},
};

} // namespace

// The list is built at the first call and never changed after, so the spans given out stay valid.
// Because the first fit is run, the commands of this file go before those of the server and the
// monkey.
std::span<const Command> AllCommands() {
    static const std::vector<Command> all = [] {
        std::vector<Command> commands(std::begin(kCommands), std::end(kCommands));
        std::ranges::copy(ServerCommands(), std::back_inserter(commands));
        std::ranges::copy(MonkeyCommands(), std::back_inserter(commands));
        return commands;
    }();
    return all;
}

} // namespace prxm2
