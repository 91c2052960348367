#pragma once

#include <deque>
#include <map>
#include <optional>

#include "tests/driver/Journey.h"
#include "tests/driver/RandomFaults.h"

namespace prxm2 {

/// Plays the game at random, seeded: taps, long presses, drags, the wheel, typing and the back key, chosen
/// among what a touch would reach now, with the controls least used first. It starts the game again when the
/// game quits, and every few minutes makes its way back to Home, which must always be possible.
class Monkey {
public:
    Monkey(Journey& journey, bool withFaults);
    ~Monkey();

    /// Throws DataError on an unexpected logged error or a dead end.
    void Play(double seconds);

    /// The screens and popups visited, with how often.
    std::string Report() const;

    /// A place on the canvas where a touch reaches something, and what can be done there.
    struct Target {
        enum class Kind { Tap, Type, Drag, Wheel };
        Kind kind;
        std::string path;
        Rect area;
    };

private:
    double Elapsed() const;
    double SecondsSinceStart(std::chrono::system_clock::time_point moment) const;
    void Step();
    void Act(const Target& target);
    void PressBack();
    void Wait(double seconds);
    void Note(const std::string& what);
    void Look();
    void CheckErrors();
    bool IsCausedByAChangedReply(const std::string& error) const;
    void Restart();
    bool IsStuck() const;
    void GoHome();
    void MoveHomeward(int attempt);
    void SignIn(int attempt);
    bool TapIfShown(std::string_view target);
    [[noreturn]] void Fail(const std::string& finding) const;

    Journey& m_journey;
    Random m_random;
    std::optional<RandomFaults> m_faults;
    std::chrono::system_clock::time_point m_start;
    std::map<std::string, int> m_uses;    ///< by the control's path and what was done to it
    std::map<std::string, int> m_screens; ///< arrivals
    std::map<std::string, int> m_popups;  ///< openings
    std::map<std::string, int> m_toleratedErrors;
    std::deque<std::string> m_recent; ///< the last places and actions, for a finding
    std::string m_screen;
    std::vector<std::string> m_openPopups;
    double m_placeSince = 0;
    double m_lastLook = 0;
    double m_lastStart = 0;
    int m_restarts = 0;
    int m_trips = 0;
    int m_actions = 0;
};

} // namespace prxm2
