/*
 * Turns a finished match into one comma-separated line, keeps it in a file and puts it back into
 * the live objects at a later start. WriteMatchLine and ReadMatchLine walk the same field order
 * and must change together. Loading checks the whole line before it touches any shared state, then
 * opens the result popup, whose sending routine writes the file again and empties it once the
 * server has answered. An emptied file stands for no stored result.
 */
#include "match/result/CurrentMatchFile.h"

#include <fmt/format.h>

#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "engine/base/Strings.h"
#include "engine/scene/RunState.h"
#include "live/match/KZPLiveState.h"
#include "live/screen/KZPPanelLive.h"
#include "live/teams/KZPLiveTeam.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGClubInfo;

constexpr char kSeparator = ',';
constexpr size_t kNameField = 3;
constexpr size_t kCountField = 8;
constexpr size_t kFirstFigure = 9;
// Nine fields before the figures and 15 figures for each of two sides: 9 + 2 * 15 = 39. Adding a
// figure to kStoredFigures raises this by two, and lines stored with the old count are then
// refused.
constexpr size_t kFixedFields = kFirstFigure + 2 * kStoredFigures.size(); ///< 39
constexpr size_t kFieldsARecord = 3;

/// The types that a played match can have.
bool IsMatchType(int value) {
    // A range test, so it depends on the enum keeping the types of played matches together between
    // Friendly and Tournament.
    return value >= static_cast<int>(eKZPMatchType::Friendly) &&
           value <= static_cast<int>(eKZPMatchType::Tournament);
}

std::string_view FileName() {
    return KZPDataManager::filename_currentMatch;
}

/// A text up to the first character that would end its field or the line.
std::string_view FieldText(std::string_view text) {
    // With nothing to cut, the search gives npos and substr keeps the whole text. A name "A,B" is
    // stored as "A".
    return text.substr(0, text.find_first_of(",\r\n"));
}

std::optional<int> ReadNumber(const std::string& piece) {
    // A piece with space around it, such as " 7", is refused before it is parsed, so only the
    // plain form that the writer produces is read.
    return piece == Trim(piece) ? TryParseInt(piece) : std::nullopt;
}

/// The away side's record, with the fields that the line gives it. An empty text leaves its field absent, as
/// a club built on the device has it.
void RestoreOpponent(const StoredMatch& match) {
    CClubInfo& club = *KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo;
    club.Set(Field::ID, match.clubID);
    const auto put = [&](Field field, const std::string& text) {
        if (text.empty())
            club.param[Index(field)].reset();
        else
            club.Set(field, text);
    };
    put(Field::Name, match.clubName);
    for (int part = 0; part < static_cast<int>(match.emblem.size()); ++part)
        put(Field::Emblem + part, match.emblem[part]);
}

} // namespace

sMatchRecords& sMatchRecords::inst() {
    return RunState<sMatchRecords>();
}

std::string WriteMatchLine(const StoredMatch& match) {
    std::vector<std::string> fields{std::to_string(match.resultID), std::to_string(match.matchType),
                                    std::to_string(match.clubID), std::string(FieldText(match.clubName))};
    // The emblem's parts are written even when empty, since the reader finds each field by its
    // position.
    for (const std::string& part : match.emblem)
        fields.emplace_back(FieldText(part));
    fields.push_back(std::to_string(match.records.nRecordCount));
    // Away goes before home here and in ReadMatchLine. Changing the order in one of them alone
    // would swap the two teams' figures unnoticed, because the number of fields stays the same.
    for (const size_t side : {sGameState::kAway, sGameState::kHome}) {
        for (const auto figure : kStoredFigures)
            fields.push_back(std::to_string((match.state.*figure)[side]));
    }
    const sMatchRecords& records = match.records;
    // The three lists must each hold at least nRecordCount entries; at() throws on a shorter one.
    for (int k = 0; k < records.nRecordCount; ++k) {
        for (const auto* list :
             {&records.listRecordPlayerID, &records.listRecordGoal, &records.listRecordAssist})
            fields.push_back(std::to_string(list->at(k)));
    }
    return fmt::format("{}", fmt::join(fields, std::string(1, kSeparator)));
}

std::optional<StoredMatch> ReadMatchLine(std::string_view line) {
    const std::vector<std::string> fields = Split(line, kSeparator);
    // Has to come before the count is read: the fixed positions used below exist only in a line of
    // at least 39 fields.
    if (fields.size() < kFixedFields)
        return std::nullopt;
    std::vector<std::optional<int>> numbers;
    for (size_t at = 0; at < fields.size(); ++at) {
        const bool isText = at >= kNameField && at < kCountField;
        // Text fields get a 0 as a placeholder, so that an index into numbers means the same field
        // as in fields.
        numbers.push_back(isText ? std::optional(0) : ReadNumber(fields[at]));
        if (!numbers.back())
            return std::nullopt;
    }
    const int count = *numbers[kCountField];
    // The count must explain the length exactly. Two players need 39 + 3 * 2 = 45 fields, so a
    // line of 44 or 46 is refused as cut or damaged.
    if (count < 0 || fields.size() != kFixedFields + kFieldsARecord * static_cast<size_t>(count))
        return std::nullopt;
    if (!IsMatchType(*numbers[1]))
        return std::nullopt;

    StoredMatch match{.resultID = *numbers[0],
                      .matchType = *numbers[1],
                      .clubID = *numbers[2],
                      .clubName = fields[kNameField]};
    std::copy_n(fields.begin() + kNameField + 1, match.emblem.size(), match.emblem.begin());
    // One running index goes through the figures and on into the players' triples, from field 9 to
    // the end of the line.
    size_t next = kFirstFigure;
    for (const size_t side : {sGameState::kAway, sGameState::kHome}) {
        for (const auto figure : kStoredFigures)
            (match.state.*figure)[side] = *numbers[next++];
    }
    sMatchRecords& records = match.records;
    records.nRecordCount = count;
    for (int k = 0; k < count; ++k) {
        records.listRecordPlayerID.push_back(*numbers[next++]);
        records.listRecordGoal.push_back(*numbers[next++]);
        records.listRecordAssist.push_back(*numbers[next++]);
    }
    return match;
}

// The opponent, match type and result id come from the shared live and server objects, so this
// must run while they still describe the match in question.
void WriteCurrentMatchFile(const sMatchRecords& records, const sGameState& cState) {
    const CClubInfo& away = *KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo;
    const StoredMatch match{.resultID = KZPWebServer::inst().m_nMatchResultID,
                            .matchType = static_cast<int>(KZPLiveTeam::inst().m_eMatchType),
                            .clubID = away.Int(Field::ID),
                            .clubName = away.Text(Field::Name),
                            .emblem = away.Texts<4>(Field::Emblem),
                            .records = records,
                            .state = cState};
    KZPFile::Write(FileName(), WriteMatchLine(match));
}

void LoadCurrentMatchFile() {
    const std::string line = KZPFile::Read(FileName()).value_or("");
    if (Split(line, kSeparator).size() <= 1)
        return;
    const std::optional<StoredMatch> match = ReadMatchLine(line);
    if (!match) {
        // A damaged result cannot be sent, and would be offered at every start.
        DeleteCurrentMatchFile();
        return;
    }
    // All shared state is set before the popup opens, since the popup takes the score from
    // KZPLiveState, the type and opponent from KZPLiveTeam and the players from sMatchRecords.
    KZPWebServer::inst().m_nMatchResultID = match->resultID;
    KZPLiveTeam::inst().m_eMatchType = static_cast<eKZPMatchType>(match->matchType);
    RestoreOpponent(*match);
    sGameState& state = KZPLiveState::inst().m_State;
    // Copies just the stored figures; the other members of the live state keep their values.
    for (const auto figure : kStoredFigures)
        state.*figure = match->state.*figure;
    sMatchRecords::inst() = match->records;
    // Type 1 makes the popup send the records restored above instead of collecting them from a
    // live match.
    if (auto* popup = KZPCtrlManager::inst().FindCtrl<LiveResult>(eCtrl::PopupLiveResult))
        popup->SetPopupResult(1);
}

void DeleteCurrentMatchFile() {
    KZPFile::Write(FileName(), "");
}

bool IsExistMatchFile() {
    // The same test as in LoadCurrentMatchFile, so a file that could not be read or was emptied
    // counts as holding no match.
    return Split(KZPFile::Read(FileName()).value_or(""), kSeparator).size() > 1;
}

} // namespace prxm2
