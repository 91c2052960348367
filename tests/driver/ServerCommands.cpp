// The commands that work the server in this process.

#include <fmt/core.h>

#include "tests/driver/Journey.h"
#include "tests/support/Targets.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;

// Looks up a call by the name written in the journey. An unknown name throws, so a misspelt call
// stops the journey instead of passing unnoticed.
eKZPMessage CallNamed(const std::string& name) {
    const auto call = FindCall(name);
    if (!call)
        throw DataError("there is no call " + name);
    return *call;
}

// Hands the fault to the server for the call named in words[0]; the commands that spoil a reply
// all put the call first, whatever follows it.
void Spoil(Journey& journey, Words words, Fault fault) {
    journey.Server().Spoil(CallNamed(words[0]), std::move(fault));
}

// Scales the number by the unit's length in seconds, so "2 days" moves the clock on by 2 *
// server::kDay.
void MoveClock(Journey& journey, Words words) {
    constexpr std::pair<std::string_view, int> kUnits[] = {
        {"seconds", 1}, {"minutes", server::kMinute}, {"hours", server::kHour}, {"days", server::kDay}};
    for (const auto& [unit, seconds] : kUnits) {
        // The table's name is tested against the word, not the other way round, so a shortened
        // unit such as "hour" or "h" matches "hours". The first match in the table's order is
        // taken.
        if (unit.starts_with(words[1]))
            return journey.Server().AdvanceClock(ParseFloat(words[0]) * static_cast<double>(seconds));
    }
    throw DataError("there is no unit " + words[1]);
}

// The statement comes as one quoted word, and its quotes must go before the database reads it.
void RunSql(Journey& journey, Words words) {
    journey.Server().Game().Edit([&](server::World& world) { world.db.RunScript(Unquoted(words[0])); });
}

/// The first value of the first row that the query gives, as text; "" when it gives none.
std::string FirstValue(Journey& journey, const std::string& sql) {
    std::string value;
    journey.Server().Game().Edit([&](server::World& world) {
        const std::optional<server::Row> row = world.db.FirstRow(sql);
        // A NULL in the first column also reads as "", so a caller cannot tell it from a query
        // that gives no row.
        if (row && !row->columns.empty())
            value = row->columns.front().second.value_or("");
    });
    return value;
}

// Compares as text, so "5" and "5.0" differ. The error carries the value found, not the one
// expected.
void ExpectValue(Journey& journey, Words words) {
    const std::string value = FirstValue(journey, Unquoted(words[0]));
    if (value != Unquoted(words[1]))
        throw DataError(fmt::format("{} gives \"{}\"", words[0], value));
}

/// Ties what the screen shows to what the server keeps, such as a reward shown and the money paid.
void ExpectShownValue(Journey& journey, Words words) {
    const std::string shown = VisibleText(RequireTarget(words[0]));
    const std::string value = FirstValue(journey, Unquoted(words[1]));
    if (shown != value)
        throw DataError(
            fmt::format("{} reads \"{}\", and {} gives \"{}\"", words[0], shown, words[1], value));
}

// Tests for equality, so one post too many fails just as one too few does.
void ExpectCalls(Journey& journey, Words words) {
    const int count = journey.Server().CountCalls(CallNamed(words[0]));
    if (count != ParseInt(words[1]))
        throw DataError(fmt::format("{} was posted {} times", words[0], count));
}

// clang-format off
constexpr Command kCommands[] = {
    {"server clock NUMBER UNIT", "move its clock on by seconds, minutes, hours or days", MoveClock},
    {"server off", "no request connects", [](Journey& j, Words) { j.Server().SetOnline(false); }},
    {"server on", "requests connect again", [](Journey& j, Words) { j.Server().SetOnline(true); }},
    {"server slow CALL SECONDS", "the next such call, as in MailList, is answered late",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Slow(ParseFloat(w[1]))); }},
    {"server refuse CALL RESULT", "it gets that result number, and changes nothing",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Result(CallNamed(w[0]), ParseInt(w[1]))); }},
    {"server status CALL ID", "it gets that status, from 10000 to 60000",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Result(eKZPMessage{ParseInt(w[1])}, 0)); }},
    {"server lose CALL", "it runs, but its reply never comes",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Lost()); }},
    {"server cut CALL", "it runs, and then the connection breaks",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Cut()); }},
    {"server garble CALL", "its reply is malformed",
     [](Journey& j, Words w) { Spoil(j, w, Fault::Malformed()); }},
    {"server sql STATEMENT", "set a scene in its database", RunSql},
    {"server got CALL COUNT", "expect that many such posts so far", ExpectCalls},
    {"server holds QUERY TEXT", "expect its database to give that first value", ExpectValue},
    {"server shows T QUERY", "expect it to read the first value that its database gives", ExpectShownValue},
};
// clang-format on

} // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Command> ServerCommands() {
    return kCommands;
}

} // namespace prxm2
