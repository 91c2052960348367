#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace prxm2 {

/// Reads a table of tab- or comma-separated text, one record a line. Blank lines and lines that begin with
/// "//" are skipped. A field may be quoted, with "" standing for one quote, but never spans lines.
class KZPCSV {
public:
    explicit KZPCSV(bool bUseTab = false) : bTab(bUseTab) {}

    /// Opens the shipped table of that name, or "<path>.txt" when the path is absolute. Logs and returns
    /// false when the file is missing, or when this reader is open already.
    bool Open(const std::filesystem::path& path, bool skipHeader);
    void Close();

    /// Moves to the next record. False at the end of the text, and when nothing is open.
    bool ReadLine();

    int FieldCount() const { return m_fieldCount; }

    /// The field's text, in which "\n" is a line break and "Null" is nothing. "" for a missing field.
    std::string GetField(int index) const;

    /// A field that is missing or is not a number reads as 0.
    int GetFieldToInt(int index) const;
    float GetFieldToFloat(int index) const;
    bool GetFieldToBool(int index) const { return GetFieldToInt(index) != 0; }

    char& FieldSeparatorComma() { return m_separatorComma; }
    char& FieldSeparatorTab() { return m_separatorTab; }

    bool IsWhiteSpace(char c) const { return c == ' ' || (c == '\t' && !bTab); }

private:
    std::string_view NextLine();
    void SplitLine(std::string_view line);
    std::string& AddField();
    std::string_view RawField(int index) const;

    std::string m_csvData;
    std::optional<size_t> m_stringReader; ///< where the next line begins, while the reader is open
    std::vector<std::string> m_fields;    ///< the slots are reused from line to line
    int m_fieldCount = 0;
    char m_separatorComma = ',';
    char m_separatorTab = '\t';
    bool bTab;
};

} // namespace prxm2
