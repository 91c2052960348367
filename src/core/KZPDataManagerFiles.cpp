// The data store's local files, its blocked senders and its word filter.

#include <fmt/format.h>

#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "core/Toasts.h"
#include "engine/base/Unicode.h"

namespace prxm2 {
namespace {

// Held as UTF-32, so its size counts characters, which is the unit of the positions in
// ChatFiltering.
constexpr std::u32string_view kMask = U"(*｀д´)";

// A file that can't be read counts as an empty line. ReadCutOut takes the front of the result
// unchecked, so Split must give at least one field even then.
std::vector<std::string> FieldsOf(std::string_view fileName) {
    return Split(KZPFile::Read(fileName).value_or(""), ',');
}

} // namespace

// Without a file the settings keep their present values. SetCurrentLang runs in either case, so
// that the canvas direction and the registered labels follow the language.
void KZPDataManager::ReadOptionFile() {
    ReadOptionLine(KZPFile::Read(filename_option).value_or(""));
    SetCurrentLang(m_eCurrentLang);
}

bool KZPDataManager::WriteOptionFile() const {
    return KZPFile::Write(filename_option, OptionLine());
}

void KZPDataManager::ReadTutorialFile() {
    const std::vector<std::string> fields = FieldsOf(filename_tutorial);
    // The written line ends in a comma, so the last field is the empty one behind it and is
    // skipped: "1,0,1," gives four fields, of which three are read. A field that is no number
    // leaves its stage as it was.
    for (size_t stage = 0; stage + 1 < fields.size() && stage < StageClear.size(); ++stage)
        StageClear[stage] = TryParseInt(fields[stage]).value_or(StageClear[stage]);
}

bool KZPDataManager::WritTutorialFile() const {
    return KZPFile::Write(filename_tutorial, fmt::format("{},", fmt::join(StageClear, ",")));
}

void KZPDataManager::ReadCutOut() {
    m_mapCutout.clear();
    const std::vector<std::string> fields = FieldsOf(filename_Cutout);
    const int count = TryParseInt(fields.front()).value_or(0);
    // The first field is the count, as in "2,Ann,Bob". Both bounds are needed, since a damaged
    // count may exceed the names that follow. A repeated name is taken once.
    for (int index = 1; index <= count && index < std::ssize(fields); ++index) {
        if (std::ranges::find(m_mapCutout, fields[index]) == m_mapCutout.end())
            m_mapCutout.push_back(fields[index]);
    }
}

bool KZPDataManager::WriteCutOut() const {
    const std::string line = fmt::format("{},{}", m_mapCutout.size(), fmt::join(m_mapCutout, ","));
    return KZPFile::Write(filename_Cutout, m_mapCutout.empty() ? "" : line);
}

// Toggles: a blocked name is released, any other is blocked. The list in memory changes even if
// saving it fails.
void KZPDataManager::SetCutout(const std::string& name) {
    // The file is one line of fields, and no club's name holds one of these.
    if (name.find_first_of(",\r\n") != name.npos)
        return Toasts::Post(GetClientMessage(1));
    const bool wasBlocked = std::erase(m_mapCutout, name) > 0;
    if (!wasBlocked)
        m_mapCutout.push_back(name);
    Toasts::Post(wasBlocked ? GetClientMessage(38) : GetClientMessage(37));
    WriteCutOut();
}

bool KZPDataManager::IsCutout(std::string_view chatString) const {
    std::string sender = Split(chatString, ':').front();
    // Strips a prefix that ends in a bracket: "(x)[y]Ann: hi" gives "(x)[y]Ann", then "[y]Ann",
    // then "Ann". This works because IsUnavailableCharByName bars colons and these brackets from
    // names.
    for (const char endOfPrefix : {')', ']'}) {
        if (const std::vector<std::string> pieces = Split(sender, endOfPrefix); pieces.size() > 1)
            sender = pieces[1];
    }
    return Utf16Length(sender) > 1 && std::ranges::find(m_mapCutout, sender) != m_mapCutout.end();
}

std::string KZPDataManager::ChatFiltering(std::string_view szString) const {
    std::u32string text = DecodeUtf8(szString);
    std::u32string lower = DecodeUtf8(ToLower(szString));
    bool masked = false;
    for (const std::string& listed : m_listFilter) {
        const std::u32string word = DecodeUtf8(ToLower(listed));
        // Matches are found in the lower-case copy and replaced in both texts, which keeps their
        // positions equal as long as ToLower preserves the number of characters. The search
        // resumes behind the mask: "bad" found at 2 continues at 8. An empty word would match
        // everywhere, so it is skipped.
        for (size_t at = 0; !word.empty() && (at = lower.find(word, at)) != lower.npos; at += kMask.size()) {
            text.replace(at, word.size(), kMask);
            lower.replace(at, word.size(), kMask);
            masked = true;
        }
    }
    // Unmasked text goes back byte for byte; IsValidName relies on this when it compares the
    // result with its input.
    return masked ? EncodeUtf8(text) : std::string(szString);
}

} // namespace prxm2
