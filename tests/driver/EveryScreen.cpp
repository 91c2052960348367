#include "tests/driver/EveryScreen.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/MainScene.h"
#include "core/KZPDataManager.h"
#include "engine/base/DataError.h"
#include "engine/base/Files.h"
#include "engine/base/Unicode.h"
#include "engine/layout/Layout.h"
#include "tests/driver/ScreenRecords.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// Long enough for a screen's replies to come and its entrance to end.
constexpr double kSettleSeconds = 1.2;

constexpr std::array kLanguages{eDataString::KOR, eDataString::ENG, eDataString::PTG,
                                eDataString::IDN, eDataString::IRI, eDataString::LAS};

std::string LanguageName(eDataString language) {
    return ToLower(std::string(EnumName(language)));
}

/// Closes the popups that the last visit left open, so that each picture shows one thing.
void CloseThePopups(Journey& journey) {
    for (const LayoutOf<eCtrl>& each : ControlLayouts()) {
        KZPCtrl* control = KZPCtrlManager::inst().FindCtrl(each.id);
        if (control && IsVisited(each.id) && !IsABar(each.id) && control->IsShown()) {
            control->ClosePopup();
            CloseWhatItLeft(each.id);
        }
    }
    journey.Frames(2);
}

/// Starts the game again in that language, so that what it posts at signing in, such as the chat channel's
/// greeting, is in it, as it is for a player who plays in that language.
void StartIn(Journey& journey, eDataString language) {
    KZPDataManager::SetCurrentLang(language);
    if (!KZPDataManager::inst().WriteOptionFile())
        throw DataError("cannot keep the language");
    journey.RestartGame();
    std::istringstream steps(
        "until Home\nuntil tappable PopupEvent/btnClose\ntap PopupEvent/btnClose\nuntil not PopupEvent");
    journey.Play(steps, "every screen");
}

class Visit {
public:
    Visit(Journey& journey, std::filesystem::path folder) : m_journey(journey), m_folder(std::move(folder)) {}

    /// A screen with what it opens by itself, such as the squad screen's editor, but without the event
    /// window, which Home opens on its first visit and which has its own picture.
    void Screen(eKZPPanel id, eDataString language) {
        KZPPanelManager::inst().SetCurPanel(id);
        // The sign-in screen would sign the club in again by itself. Without that it offers its buttons, as
        // it does after an attempt that came to nothing.
        m_journey.Frames(2);
        if (id == eKZPPanel::Login)
            KZPDataManager::SetAutoLogin(false);
        m_journey.RunFor(kSettleSeconds);
        if (KZPCtrlManager::inst().IsActive(eCtrl::PopupEvent))
            KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEvent).ClosePopup();
        m_journey.Frames(2);
        if (KZPPanelManager::inst().GetCurPanel() != id)
            m_faults.push_back(fmt::format("{}, {}: does not show", EnumName(id), LanguageName(language)));
        else
            Check(EnumName(id), language);
        KZPDataManager::SetAutoLogin(true);
    }

    /// What is on the canvas now, under a name of its own.
    void Here(std::string_view name, eDataString language) { Check(name, language); }

    void Popup(eCtrl id, eDataString language) {
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
        m_journey.Frames(2);
        CloseThePopups(m_journey);
        std::string failure;
        try {
            m_journey.RunFor(OpenWithARecord(m_journey, id));
        } catch (const DataError& error) {
            failure = error.what();
        }
        if (!KZPCtrlManager::inst().IsActive(id))
            m_faults.push_back(
                fmt::format("{}, {}: does not open {}", EnumName(id), LanguageName(language), failure));
        else
            Check(EnumName(id), language);
        CloseThePopups(m_journey);
    }

    std::vector<std::string> TakeFaults() { return std::exchange(m_faults, {}); }

    /// The pictures of each name are put together, its languages in two rows of three.
    void WriteSheets() const {
        if (m_folder.empty())
            return;
        for (const std::string& name : m_names) {
            Image sheet;
            for (size_t index = 0; index < kLanguages.size(); ++index) {
                const std::optional<Image> shot =
                    DecodeImage(ReadFile(ShotFile(name, kLanguages[index])).value_or(""));
                if (!shot)
                    continue;
                const Image half = shot->Shrunk(shot->size / 2);
                if (sheet.IsEmpty())
                    sheet = Image(Size(half.size.x * 3 + 8, half.size.y * 2 + 4));
                const Size corner((static_cast<int>(index) % 3) * (half.size.x + 4),
                                  (static_cast<int>(index) / 3) * (half.size.y + 4));
                for (int y = 0; y < half.size.y; ++y) {
                    for (int x = 0; x < half.size.x; ++x)
                        sheet.At(corner.x + x, corner.y + y) = half.At(x, y);
                }
            }
            Write(m_folder / fmt::format("sheet-{}-{}.png", name, SizeName()), sheet);
        }
    }

private:
    void Check(std::string_view name, eDataString language) {
        for (const std::string& fault : ScreenFaults())
            m_faults.push_back(fmt::format("{}, {}: {}", name, LanguageName(language), fault));
        for (const std::string& error : m_journey.TakeErrors())
            m_faults.push_back(
                fmt::format("{}, {}: the game logged {}", name, LanguageName(language), error));
        if (m_folder.empty())
            return;
        if (std::ranges::find(m_names, name) == m_names.end())
            m_names.emplace_back(name);
        Write(ShotFile(name, language), m_journey.Screenshot());
    }

    static std::string SizeName() {
        const Vec2 size = Canvas::GetSize();
        return fmt::format("{}x{}", std::lround(size.x), std::lround(size.y));
    }

    std::filesystem::path ShotFile(std::string_view name, eDataString language) const {
        return m_folder / "every" / fmt::format("{}-{}-{}.png", name, LanguageName(language), SizeName());
    }

    static void Write(const std::filesystem::path& file, const Image& image) {
        std::filesystem::create_directories(file.parent_path());
        if (!(std::ofstream(file, std::ios::binary) << EncodePng(image) << std::flush))
            throw DataError("cannot write " + file.string());
    }

    Journey& m_journey;
    std::filesystem::path m_folder;
    std::vector<std::string> m_faults;
    std::vector<std::string> m_names;
};

void Play(Journey& journey, const char* steps) {
    std::istringstream text(steps);
    journey.Play(text, "every screen");
}

/// Starts an arcade match in the language, so that the opponent's name is in it, reads the pre-match screen
/// and the live screen once the players have names, a score and a clock, and gives the match up.
void ReadAMatch(Journey& journey, Visit& visit, eDataString language) {
    Play(journey,
         "show MatchArcade\nuntil tappable btnStart\ntap btnStart\nuntil tappable PopupGameStart/btnOK\n"
         "tap PopupGameStart/btnOK\nuntil tappable btnAutoStop 30\ntap btnAutoStop\nwait 1");
    visit.Here(EnumName(eKZPPanel::LivePrevious), language);
    // The picture waits out a goal's or a foul's band, which sweeps across the canvas and off it.
    Play(journey, "tap btnGameStart\nuntil tappable btnCamTop 60\nwait 4\nuntil not Live/caption 20");
    visit.Here(EnumName(eKZPPanel::Live), language);
    Play(journey,
         "tap btnGiveup\nuntil tappable PopupMsg/btnOK\ntap PopupMsg/btnOK\nuntil tappable btnStart 30");
}

/// Plays one arcade match to its end and reads the result in every language: a whole match in each would
/// take minutes under the sanitizers. The opponent and the rewards keep the names that they were given in
/// the language of the match, as they do for a player who changes the language over the result.
void ReadAResult(Journey& journey, Visit& visit) {
    // No match starts in the first seconds after signing in.
    Play(
        journey,
        "wait 3\nshow MatchArcade\nuntil tappable btnStart\ntap btnStart\nuntil tappable PopupGameStart/btnOK\n"
        "tap PopupGameStart/btnOK\nuntil btnGiveup 60\nuntil not btnGiveup 600\n"
        "until tappable PopupLiveResult/btnContinue 30\nwait 3");
    for (const eDataString language : kLanguages) {
        KZPDataManager::SetCurrentLang(language);
        journey.RunFor(0.3);
        visit.Here(EnumName(eCtrl::PopupLiveResult), language);
    }
    Play(journey, "tap PopupLiveResult/btnContinue\nuntil tappable btnStart 30");
}

} // namespace

std::vector<std::string> VisitEveryScreen(Journey& journey, const std::filesystem::path& sheets) {
    const eDataString before = KZPDataManager::GetCurrentLang();
    // The matches are watched in quick view, at twice the pace, which the club has paid for. The setting is
    // kept, as the language is, in a file that each start reads.
    const bool quickBefore = std::exchange(KZPDataManager::inst().m_curUseQuickview, true);
    Visit visit(journey, sheets);
    for (const eDataString language : kLanguages) {
        StartIn(journey, language);
        for (const LayoutOf<eKZPPanel>& each : ScreenLayouts()) {
            if (IsVisited(each.id))
                visit.Screen(each.id, language);
        }
        for (const LayoutOf<eCtrl>& each : ControlLayouts()) {
            if (IsVisited(each.id))
                visit.Popup(each.id, language);
        }
        ReadAMatch(journey, visit, language);
    }
    StartIn(journey, before);
    ReadAResult(journey, visit);
    KZPDataManager::inst().m_curUseQuickview = quickBefore;
    KZPDataManager::SetCurrentLang(before);
    if (!KZPDataManager::inst().WriteOptionFile())
        throw DataError("cannot keep the settings");
    visit.WriteSheets();
    return visit.TakeFaults();
}

} // namespace prxm2
