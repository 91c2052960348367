#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/tables/KeyedTable.h"
#include "engine/base/Strings.h"

namespace prxm2 {

/// A language, and its column in the string table: Korean, English, Portuguese, Indonesian, Persian, Arabic.
enum class eDataString { KOR, ENG, PTG, IDN, IRI, LAS, Num };

/// One text in every language.
struct sDataString {
    std::array<std::string, static_cast<size_t>(eDataString::Num)> szString;

    /// The text in that language, or the English one where there is none.
    const std::string& In(eDataString language) const;
};

struct sDataManual : sDataString {
    int iCategory = 0;
    int iTitle = 0;
};

/// Every text that the user reads, in all languages at once.
class StringTable {
public:
    /// What a lookup gives for a row that the table lacks.
    static constexpr std::string_view kMissingText = "_empty";

    static constexpr std::string_view filename_String = "String_PRXM2";
    static constexpr std::string_view filename_Manual = "String_Manual";

    /// Reads the shipped tables, unless given the absolute path of another folder.
    explicit StringTable(std::filesystem::path folder = {}) : m_folder(std::move(folder)) {}

    /// Each replaces its table whole. A missing file is logged and leaves the table empty.
    void ReadString();
    void ReadManual();

    /// The text of a row in that language, its English text where that cell is empty, or kMissingText.
    /// Rows are found by category and key joined, so "ab" with "c" is the row of "a" with "bc".
    std::string GetStringElement(eDataString eType, std::string_view category, std::string_view key) const;
    std::string GetStringElement(eDataString eType, std::string_view category, int key) const;

    /// The number, 1 to 99, of the nation with that Korean name; 0 when there is none.
    int GetNationID(std::string_view szName) const;

    StringMap<sDataString> m_mapString;
    KeyedTable<sDataManual> m_mapManual; ///< by iCategory

protected:
    std::filesystem::path TablePath(std::string_view name) const { return m_folder / name; }

private:
    std::filesystem::path m_folder;
    StringMap<int> m_nationIds;
};

} // namespace prxm2
