#include "tests/driver/Monkey.h"

#include <cstdlib>
#include <regex>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/base/EnumName.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Visible.h"
#include "engine/scene/RunState.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextInput.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr double kStepPatience = 30; ///< for the way home to change anything at all
constexpr double kReplyTransit = 1;  ///< from a call to the game reading its reply, when not delayed
constexpr double kTripSeconds = 600; ///< between two trips home
constexpr double kStuckSeconds = 45; ///< in one place, after which the back key is likely
constexpr int kMostHomewardMoves = 150;
constexpr double kLongestTrip = 900; ///< a match may have to be played out on the way
/// Moves on the sign-in screens before a player whom a changed reply left there starts the game again.
constexpr int kSignInPatience = 60;
constexpr size_t kRecentKept = 300;   ///< moves shown with a finding
constexpr double kLeastWeight = 0.05; ///< of a control used often, beside 1 for one never used

/// What a monkey types: names that the game accepts, and what it must refuse or show as it is.
constexpr std::string_view kTexts[] = {
    "Harbour City",
    "Monkey FC",
    "abc123",
    "",
    "a",
    "12345678",
    "/w Harbour City  hello",
    "/c Rival",
    "/s notice",
    "@01@02 hi",
    "{0} %s %n",
    "<b>bold</b>[ff0000]red",
    "'; DROP TABLE club; --",
    "نادي الميناء",
    "항구 시티",
    "Müller Ñandú",
    "⚽🐒",
    "\t",
    "W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W",
};

/// The screens before Home, at a start or after signing out.
constexpr std::string_view kSigningIn[] = {"none", "None", "Login", "CreateClub"};

/// Controls that are not popups, though they are named alike.
constexpr eCtrl kNotPopups[] = {eCtrl::PopupAuto};

bool IsPopup(eCtrl id) {
    const std::string_view name = EnumName(id);
    return (name.starts_with("Popup") || name.starts_with("Pupup")) &&
           std::ranges::count(kNotPopups, id) == 0;
}

/// The managers are looked for again only once they are gone, since the way home asks for them every frame.
/// Asking them of the game would make them where the main scene has not loaded yet.
template <typename Manager>
const Manager* Found() {
    Ref<Manager>& found = RunState<Ref<Manager>>();
    if (!found)
        found = World::Find<Manager>();
    return found.Get();
}

const KZPPanelManager* Screens() {
    return Found<KZPPanelManager>();
}

bool IsActive(eCtrl id) {
    const KZPCtrlManager* controls = Found<KZPCtrlManager>();
    return controls && controls->IsActive(id);
}

std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    const KZPCtrlManager* controls = Found<KZPCtrlManager>();
    for (size_t index = 0; controls && index < Index(eCtrl::Num); ++index) {
        const auto id = static_cast<eCtrl>(index);
        if (IsPopup(id) && controls->IsActive(id))
            names.emplace_back(EnumName(id));
    }
    return names;
}

std::string ShownScreen() {
    return Screens() ? std::string(EnumName(Screens()->m_ePrevPanel)) : "none";
}

bool IsAtHome() {
    return Screens() && Screens()->m_ePrevPanel == eKZPPanel::Home &&
           Screens()->GetCurPanel() == eKZPPanel::Home && OpenPopups().empty();
}

/// The path without the scene and the managers, which every control shares.
std::string ShortPath(const Object& object) {
    std::string path = object.Path();
    for (const std::string_view manager : {"/KZPCtrlManager/", "/KZPPanelManager/"}) {
        if (const size_t found = path.find(manager); found != path.npos)
            return path.substr(found + manager.size());
    }
    return path;
}

std::string Counted(const std::map<std::string, int>& counts, std::string_view between = ", ") {
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& [name, count] : counts)
        sorted.emplace_back(-count, name);
    std::ranges::sort(sorted);
    std::string text;
    for (const auto& [count, name] : sorted)
        text += fmt::format("{}{} {}", text.empty() ? "" : between, name, -count);
    return text.empty() ? "none" : text;
}

} // namespace

namespace {

using Kind = Monkey::Target::Kind;

} // namespace

Monkey::Monkey(Journey& journey, bool withFaults)
    : m_journey(journey), m_random(journey.Seed() * 0x9E3779B97F4A7C15 + 1), m_start(Engine::Date()) {
    // The match engine takes its seed from the environment, so that a run repeats from --seed alone.
    setenv("KESTROVA_SEED", std::to_string(journey.Seed()).c_str(), 0);
    if (withFaults) {
        m_faults.emplace(journey.Seed() + 1);
        journey.Server().spoilAny = [this](const HttpRequest& request) { return m_faults->Choose(request); };
    }
}

Monkey::~Monkey() {
    if (m_faults)
        m_journey.Server().spoilAny = nullptr;
}

double Monkey::Elapsed() const {
    return SecondsSinceStart(Engine::Date());
}

void Monkey::Play(double seconds) {
    Look();
    double nextTrip = kTripSeconds;
    while (Elapsed() < seconds) {
        Step();
        if (Elapsed() >= nextTrip) {
            GoHome();
            nextTrip = Elapsed() + kTripSeconds;
        }
    }
    GoHome();
}

std::string Monkey::Report() const {
    std::string report =
        fmt::format("{:.0f} s of play, {} actions, {} restarts, {} trips home\nscreens: {}\npopups: {}\n",
                    Elapsed(), m_actions, m_restarts, m_trips, Counted(m_screens), Counted(m_popups));
    if (m_faults) {
        const RandomFaults::Counts& spoilt = m_faults->Spoilt();
        report += fmt::format("replies late {}, lost {}, refused {}, changed {}\n", spoilt.late, spoilt.lost,
                              spoilt.refused, spoilt.mutated);
    }
    if (!m_toleratedErrors.empty())
        report += "errors after a changed reply:\n" + Counted(m_toleratedErrors, "\n") + "\n";
    return report;
}

void Monkey::Step() {
    if (Engine::IsQuitRequested()) {
        Note("the game quits, and starts again");
        Restart();
        return Look();
    }
    UpdateLayout();
    std::vector<Target> targets;
    for (const VisibleObject& each : VisibleObjects()) {
        const Object& object = *each.object;
        const Rect area = each.clip.Intersection(CanvasRect(object));
        if (area.IsEmpty() || (object.sense.touch != Touch::Accept && object.sense.drags == DragAxes::None &&
                               !object.sense.takesWheel))
            continue;
        const std::vector<Object*> under = Input::ObjectsAt(area.Center());
        if (under.empty() || !(under.front() == &object || under.front()->IsInside(object)))
            continue;
        if (object.sense.touch == Touch::Accept && under.front() == &object)
            targets.push_back({object.Get<TextInput>() ? Kind::Type : Kind::Tap, ShortPath(object), area});
        if (object.sense.drags != DragAxes::None)
            targets.push_back({Kind::Drag, ShortPath(object), area});
        if (object.sense.takesWheel)
            targets.push_back({Kind::Wheel, ShortPath(object), area});
    }

    const bool inMatch = m_screen == "Live";
    const float backChance = IsStuck() ? 0.3f : inMatch ? 0.003f : 0.04f;
    if (targets.empty() || m_random.Value() < backChance)
        PressBack();
    else if (inMatch && m_random.Value() < 0.6f)
        Wait(m_random.Range(1.f, 6.f));
    else {
        // The least used first, so that play spreads over the whole game; but a way in, such as a menu, is
        // used again and again, so nothing falls below a floor.
        std::vector<double> weights;
        double total = 0;
        for (const Target& target : targets) {
            const int uses = m_uses[fmt::format("{} {}", Index(target.kind), target.path)];
            const double novelty = 1.0 / ((1.0 + uses) * (1.0 + uses)) + kLeastWeight;
            weights.push_back(novelty * (target.kind == Kind::Tap ? 1.0 : 0.5));
            total += weights.back();
        }
        double pick = m_random.Value() * total;
        size_t chosen = 0;
        while (chosen + 1 < targets.size() && (pick -= weights[chosen]) > 0)
            ++chosen;
        Act(targets[chosen]);
    }
    Wait(m_random.Value() < 0.05f ? m_random.Range(5.f, 30.f) : m_random.Range(0.05f, 1.5f));
}

void Monkey::Act(const Target& target) {
    ++m_uses[fmt::format("{} {}", Index(target.kind), target.path)];
    ++m_actions;
    const Vec2 point = target.area.PointAt({m_random.Range(0.2f, 0.8f), m_random.Range(0.2f, 0.8f)});
    const Rect canvas = CanvasRect(World::Root());
    switch (target.kind) {
    case Kind::Tap:
        if (m_random.Value() < 0.1f) {
            Note("hold " + target.path);
            return m_journey.HoldAt(point, m_random.Range(0.5f, 2.5f));
        }
        Note("tap " + target.path);
        return m_journey.HoldAt(point, 0);
    case Kind::Type: {
        const std::string_view text = kTexts[m_random.Range(0, std::size(kTexts))];
        Note(fmt::format("type \"{}\" into {}", text, target.path));
        m_journey.HoldAt(point, 0);
        if (!m_journey.GetWindow().IsTakingText())
            return;
        m_journey.PressKey(Key::A, true);
        m_journey.GetWindow().Send(TextEvent{std::string(text)});
        m_journey.Frames();
        if (m_random.Value() < 0.5f)
            m_journey.PressKey(Key::Enter);
        return;
    }
    case Kind::Drag: {
        const Vec2 to = glm::clamp(point + Vec2(m_random.Range(-400.f, 400.f), m_random.Range(-400.f, 400.f)),
                                   canvas.min, canvas.max - 1.f);
        Note("drag " + target.path);
        return m_journey.DragBetween(point, to);
    }
    case Kind::Wheel: {
        const float notches = static_cast<float>(m_random.Range(-6, 7));
        Note(fmt::format("wheel {} over {}", notches, target.path));
        return m_journey.Point(PointerEvent::Kind::Wheel, point, notches);
    }
    }
}

void Monkey::Restart() {
    m_journey.RestartGame();
    ++m_restarts;
    m_lastStart = Elapsed();
}

void Monkey::PressBack() {
    ++m_actions;
    Note("back key");
    m_journey.PressKey(Key::Escape);
}

void Monkey::Wait(double seconds) {
    m_journey.RunFor(seconds);
    Look();
}

void Monkey::Note(const std::string& what) {
    m_recent.push_back(fmt::format("{:8.1f} {}", Elapsed(), what));
    if (m_recent.size() > kRecentKept)
        m_recent.pop_front();
}

/// Counts the screens and popups that have come since the last look, and judges the errors logged meanwhile.
void Monkey::Look() {
    const std::string screen = ShownScreen();
    const std::vector<std::string> popups = OpenPopups();
    if (screen != m_screen) {
        ++m_screens[screen];
        Note("on " + screen);
    }
    for (const std::string& popup : popups) {
        if (std::ranges::count(m_openPopups, popup) == 0) {
            ++m_popups[popup];
            Note("over it " + popup);
        }
    }
    if (screen != m_screen || popups != m_openPopups)
        m_placeSince = Elapsed();
    m_screen = screen;
    m_openPopups = popups;
    CheckErrors();
}

void Monkey::CheckErrors() {
    for (const std::string& error : m_journey.TakeErrors()) {
        if (IsCausedByAChangedReply(error)) {
            ++m_toleratedErrors[error.substr(0, error.find('\n'))];
            continue;
        }
        Fail("the game logged an error: " + error);
    }
    m_lastLook = Elapsed();
}

/// Bad data stops one operation and is logged, as it should be: when its reply is read, or later when a
/// record kept from it is read again. The game names the reply in both cases, and the record's key where it
/// has one. Only a reply that was changed may be named: when it is being read, one changed just now, in that
/// key; when a kept record is read, one changed in that key since the game started and since a whole reply to
/// the same call last came, which would have replaced the record.
bool Monkey::IsCausedByAChangedReply(const std::string& error) const {
    static const std::regex kKeptRecord(R"( in (\w+) of the reply to (\w+))");
    static const std::regex kReplyRead(R"(The reply to (\w+) )");
    static const std::regex kShortSide(R"(A side is unfit to play: club \S* has (\d+) players)");
    if (!m_faults)
        return false;
    const auto changedSince = [&](double since, const std::string& call, const std::string* key) {
        return std::ranges::any_of(m_faults->Changes(), [&](const RandomFaults::Change& change) {
            return SecondsSinceStart(change.at) >= since && MessageName(change.call) == call &&
                   (!key || change.key == *key);
        });
    };
    std::smatch kept;
    const bool namesAKey = std::regex_search(error, kept, kKeptRecord);
    // A side whose card list a changed reply emptied or cut is refused its match; the error names the first
    // card's record and so the reply that the cards came from, or with no card the club's, which says nothing
    // of them.
    if (std::smatch side; std::regex_search(error, side, kShortSide)) {
        const bool namesTheCards = namesAKey && side[1] != "0";
        return std::ranges::any_of(m_faults->Changes(), [&](const RandomFaults::Change& change) {
            return SecondsSinceStart(change.at) >= m_lastStart && change.key == CPlayer::szIndex &&
                   (!namesTheCards || MessageName(change.call) == kept[2].str());
        });
    }
    const std::string key = namesAKey ? kept[1].str() : "";
    // A kept record. A reply of one inventory row updates that row and keeps the others, so a whole one need
    // not replace a changed row.
    const auto isKeptFromAChange = [&] {
        const bool replacedWhole = key != "InventoryList";
        const std::optional<eKZPMessage> call = FindCall(kept[2].str());
        // By the last look, the earliest that the error can have come: a whole reply since then may have come
        // after it.
        const auto lastLook = m_start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                            std::chrono::duration<double>(m_lastLook));
        const double wholeSince =
            call && replacedWhole ? SecondsSinceStart(m_faults->LastWhole(*call, key, lastLook)) : 0;
        return changedSince(std::max(m_lastStart, wholeSince), kept[2], &key);
    };
    // A record of the reply being read, or one kept from an earlier reply of the same call or another and
    // read while handling it.
    if (std::smatch read; std::regex_search(error, read, kReplyRead) && (!namesAKey || kept[2] == read[1])) {
        return changedSince(m_lastLook - kReplyTransit, read[1], namesAKey ? &key : nullptr) ||
               (namesAKey && isKeptFromAChange());
    }
    return namesAKey && isKeptFromAChange();
}

double Monkey::SecondsSinceStart(std::chrono::system_clock::time_point moment) const {
    return std::chrono::duration<double>(moment - m_start).count();
}

bool Monkey::IsStuck() const {
    return Elapsed() - m_placeSince > kStuckSeconds && m_screen != "Live";
}

/// Makes the way back to Home as a player would: the back key, the button of what blocks it, and waiting
/// for what cannot be left. Before Home, at a start or after signing out, the way there is signing in and
/// perhaps founding a club.
void Monkey::GoHome() {
    ++m_trips;
    Note("on the way home");
    const double start = Elapsed();
    for (int attempt = 0; attempt < kMostHomewardMoves && Elapsed() - start < kLongestTrip; ++attempt) {
        if (Engine::IsQuitRequested()) {
            Note("the game quits, and starts again");
            Restart();
        }
        if (IsAtHome())
            return Note("at home");
        // A changed sign-in reply may leave the account or the club unusable until the next start.
        if (m_faults && attempt == kSignInPatience && std::ranges::count(kSigningIn, ShownScreen()) > 0) {
            Note("the sign-in goes nowhere: the game starts again");
            Restart();
        }
        MoveHomeward(attempt);
        Look();
    }
    Fail("Home cannot be reached");
}

bool Monkey::TapIfShown(std::string_view target) {
    if (!IsTappable(target))
        return false;
    Note(fmt::format("tap {}", target));
    m_journey.Tap(target);
    return true;
}

void Monkey::MoveHomeward(int attempt) {
    const std::string before = ShownScreen() + fmt::format("{}", fmt::join(OpenPopups(), ","));
    if (IsActive(eCtrl::Loading)) {
        m_journey.RunFor(1);
    } else if (std::ranges::count(kSigningIn, ShownScreen()) > 0) {
        SignIn(attempt);
    } else if (IsActive(eCtrl::PopupMsg) && ShownScreen() == "Live") {
        TapIfShown("PopupMsg/btnOK");
    } else if (ShownScreen() == "LivePrevious" && OpenPopups().empty()) {
        // The pre-match screen has no way back: its countdown, or its button once that is stopped, starts
        // the match, which the way home then plays out.
        if (!TapIfShown("LivePrevious/btnGameStart"))
            m_journey.RunFor(1);
    } else if (IsActive(eCtrl::PopupLiveResult)) {
        if (!TapIfShown("PopupLiveResult/btnContinue"))
            m_journey.RunFor(1);
    } else if (IsActive(eCtrl::PopupCardGet) || IsActive(eCtrl::PopupEventBox3D)) {
        // A reveal ends by its own button once it has played, and a tap before that only hurries it on.
        if (!TapIfShown("PopupCardGet/btnExit") && !TapIfShown("PopupEventBox3D/btnExit"))
            m_journey.RunFor(1);
    } else if (IsActive(eCtrl::PopupTutorial)) {
        if (!TapIfShown("PopupTutorial/btnStepSkip") && !TapIfShown("PopupTutorial/btnSkip") &&
            !TapIfShown("PopupTutorial/btnNext"))
            m_journey.RunFor(1);
    } else if (attempt % 4 != 3 || !TapIfShown("BackButton/btnBack")) {
        PressBack();
    }
    m_journey.RunUntil(
        [&] {
            return IsAtHome() || Engine::IsQuitRequested() ||
                   ShownScreen() + fmt::format("{}", fmt::join(OpenPopups(), ",")) != before;
        },
        attempt % 4 == 3 ? kStepPatience : 1);
}

/// One move of signing in as a guest and founding a club, with whatever a box asks first. A sign-in that
/// comes to nothing must give its buttons back, so waiting is all that the way needs beside them.
void Monkey::SignIn(int attempt) {
    if (IsActive(eCtrl::PopupMsg)) {
        TapIfShown("PopupMsg/btnOK");
    } else if (IsActive(eCtrl::PopupLanguage)) {
        TapIfShown("\"English\"");
        TapIfShown("PopupLanguage/btnSelect");
    } else if (IsActive(eCtrl::PopupSignup)) {
        // Ticking the two boxes in turn passes through every state, both ticked among them.
        if (!TapIfShown("PopupSignup/btnAgree"))
            TapIfShown(fmt::format("PopupSignup/chkAccept{}", attempt % 2));
    } else if (IsTappable("SignInDialog/btnCancel")) {
        // A social sign-in asks as its service would; declined, the guest's button comes back.
        TapIfShown("SignInDialog/btnCancel");
    } else if (!OpenPopups().empty()) {
        PressBack();
    } else if (ShownScreen() == "CreateClub") {
        if (TapIfShown("CreateClub/btnSkip") || TapIfShown("CreateClub/btnNext"))
            return;
        // A name is checked before the next page opens; one that is taken, or checked too late, is typed
        // again.
        if (attempt % 2 == 1 && TapIfShown("CreateClub/btnCheckName"))
            return;
        if (IsTappable("CreateClub/inpClubName")) {
            const std::string name = fmt::format("Monkey {}", m_random.Range(1, 100000));
            Note(fmt::format("type \"{}\" into CreateClub/inpClubName", name));
            m_journey.Type("CreateClub/inpClubName", name);
        }
    } else if (!TapIfShown("btnGuest")) {
        m_journey.RunFor(1);
    }
}

void Monkey::Fail(const std::string& finding) const {
    throw DataError(fmt::format("{} on {}, under {}\nthe last moves:\n{}\n{}", finding, ShownScreen(),
                                fmt::join(OpenPopups(), ", "), fmt::join(m_recent, "\n"), Report()));
}

namespace {

void PlayMonkey(Journey& journey, Words words) {
    const bool withFaults = words.size() > 1;
    if (withFaults && words[1] != "faults")
        throw DataError("the monkey knows no " + words[1]);
    Monkey monkey(journey, withFaults);
    monkey.Play(ParseFloat(words[0]));
    fmt::print("{}", monkey.Report());
}

constexpr Command kCommands[] = {
    {"monkey SECONDS [FAULTS]",
     "random play, seeded by --seed, which must keep Home in reach; with \"faults\" the server's replies come "
     "late, lost, refused or changed",
     PlayMonkey},
};

} // namespace

std::span<const Command> MonkeyCommands() {
    return kCommands;
}

} // namespace prxm2
