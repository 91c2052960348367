/*
 * Loads the text tables whole and answers lookups from memory. ReadString fills the map of texts
 * and then derives the index of nation names from it, so GetNationID finds nothing until
 * ReadString has run. A lookup falls back from an empty cell to English, and from a missing row to
 * kMissingText.
 */
#include "core/tables/StringTable.h"

#include "core/tables/TableReading.h"
#include "engine/base/EnumName.h"

namespace prxm2 {
namespace {

constexpr int kLastNation = 99;

} // namespace

const std::string& sDataString::In(eDataString language) const {
    // A value past the last column, such as Num, counts as untranslated, so the index stays inside
    // the array.
    const size_t column = Index(language);
    const bool translated = column < szString.size() && !szString[column].empty();
    return szString[translated ? column : Index(eDataString::ENG)];
}

void StringTable::ReadString() {
    using Entry = std::pair<std::string, sDataString>;
    auto entries = ReadRows<Entry>(TablePath(filename_String), [](Columns& line, Entry& entry) {
        std::string key;
        // Category and key are joined just as GetStringElement joins them: "nation" and "7" are
        // stored as "nation7".
        line.Read(entry.first, key, entry.second.szString);
        entry.first += key;
    });
    m_mapString = {std::move_iterator(entries.begin()), std::move_iterator(entries.end())};

    m_nationIds.clear();
    for (int nation = 1; nation <= kLastNation; ++nation) {
        const std::string name = GetStringElement(eDataString::KOR, "nation", nation);
        // Without this test a gap in the numbers would make "_empty" a nation's name. Where two
        // nations share a name, the lower number is kept.
        if (name != kMissingText)
            m_nationIds.try_emplace(name, nation);
    }
}

void StringTable::ReadManual() {
    m_mapManual =
        ReadKeyed(TablePath(filename_Manual), &sDataManual::iCategory,
                  [](Columns& line, auto& row) { line.Read(row.iCategory, row.iTitle, row.szString); });
}

std::string StringTable::GetStringElement(eDataString eType, std::string_view category,
                                          std::string_view key) const {
    const auto row = m_mapString.find(std::string(category).append(key));
    return row == m_mapString.end() ? std::string(kMissingText) : row->second.In(eType);
}

std::string StringTable::GetStringElement(eDataString eType, std::string_view category, int key) const {
    return GetStringElement(eType, category, std::to_string(key));
}

int StringTable::GetNationID(std::string_view szName) const {
    const auto found = m_nationIds.find(szName);
    return found == m_nationIds.end() ? 0 : found->second;
}

} // namespace prxm2
