/*
 * Turns a text table into records, one at a time. Open loads and decodes the whole file, and each
 * ReadLine then moves m_stringReader past one or more lines and splits the next real one into
 * m_fields. The optional position doubles as the open flag: without a value, ReadLine finds
 * nothing. The getters see the current record only, since the next ReadLine overwrites its slots.
 */
#include "core/tables/KZPCSV.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace prxm2 {
namespace {

/// Appends the text up to the closing quote to `field`, and returns what follows that quote.
std::string_view TakeQuoted(std::string_view text, std::string& field) {
    // Each round handles one quote. In a""b" the first is doubled, so a and one quote are kept and
    // both marks skipped; the next ends the field after b. Without a closing quote the rest of the
    // line belongs to the field.
    for (size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 2)) {
        field += text.substr(0, quote);
        if (!text.substr(quote + 1).starts_with('"'))
            return text.substr(quote + 1);
        field += '"';
    }
    field += text;
    return {};
}

} // namespace

bool KZPCSV::Open(const std::filesystem::path& path, bool skipHeader) {
    // An open reader leaves by the same way as a missing file, and keeps its text and its place.
    const auto bytes = m_stringReader ? std::nullopt : ReadFile(AssetPath("tables") / path += ".txt");
    if (!bytes) {
        WriteLog(LogLevel::Error, Format("Not Found File ... : {0}", path.string()));
        return false;
    }
    m_csvData = DecodeText(*bytes);
    // Has to come before the header is read, because ReadLine does nothing while there is no
    // position.
    m_stringReader = 0;
    // The header is the first real record, so blank and "//" lines above it are passed over too.
    if (skipHeader)
        ReadLine();
    return true;
}

void KZPCSV::Close() {
    m_fieldCount = 0;
    m_stringReader.reset();
}

bool KZPCSV::ReadLine() {
    // Reset first, so that a failed read leaves no fields of the record before.
    m_fieldCount = 0;
    while (m_stringReader && *m_stringReader < m_csvData.size()) {
        std::string_view line = NextLine();
        // With tabs as separators a leading tab is not white space, which keeps an empty first
        // column in place.
        while (!line.empty() && IsWhiteSpace(line.front()))
            line.remove_prefix(1);
        if (!line.empty() && !line.starts_with("//")) {
            SplitLine(line);
            return true;
        }
    }
    return false;
}

// CR LF counts as two line ends, which is harmless because the blank line between them is skipped.
std::string_view KZPCSV::NextLine() {
    const std::string_view rest = std::string_view(m_csvData).substr(*m_stringReader);
    const auto end = std::ranges::find_if(rest, [](char c) { return c == '\n' || c == '\r'; });
    // The step of one over the line end may put the position one past the text after an unfinished
    // last line. ReadLine compares with < before it calls again, so that is the end.
    const std::string_view line(rest.begin(), end);
    *m_stringReader += line.size() + 1;
    return line;
}

void KZPCSV::SplitLine(std::string_view line) {
    const char separator = bTab ? m_separatorTab : m_separatorComma;
    while (!line.empty()) {
        // The reference holds only until the next AddField, which may move the vector, so each
        // round fetches its own.
        std::string& field = AddField();
        // A quote counts only as the first character of a field. Text between the closing quote
        // and the separator is added: "a,b"c gives a,bc.
        if (line.front() == '"')
            line = TakeQuoted(line.substr(1), field);
        const size_t end = line.find(separator);
        field += line.substr(0, end);
        if (end == std::string_view::npos)
            return;
        line.remove_prefix(end + 1);
    }
    // The line ended with a separator: a comma opens one more field, and a tab does not.
    if (separator == ',')
        AddField();
}

std::string& KZPCSV::AddField() {
    // m_fields grows to the longest record and never shrinks; m_fieldCount tells how many slots
    // are in use.
    if (m_fieldCount == std::ssize(m_fields))
        m_fields.emplace_back();
    std::string& field = m_fields[m_fieldCount++];
    field.clear();
    return field;
}

// Checks against m_fieldCount and not the vector's size, since later slots may still hold text of
// a longer record.
std::string_view KZPCSV::RawField(int index) const {
    return index >= 0 && index < m_fieldCount ? m_fields[index] : std::string_view();
}

std::string KZPCSV::GetField(int index) const {
    const std::string_view field = RawField(index);
    // Quotes are gone by now, so a quoted "Null" is emptied as well, while "null" stays as text.
    return field == "Null" ? "" : ReplaceAll(field, "\\n", "\n");
}

int KZPCSV::GetFieldToInt(int index) const {
    return TryParseInt(RawField(index)).value_or(0);
}

float KZPCSV::GetFieldToFloat(int index) const {
    return TryParseFloat(RawField(index)).value_or(0);
}

} // namespace prxm2
