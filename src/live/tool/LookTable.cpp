#include "live/tool/LookTable.h"

#include <fmt/format.h>

#include "core/KZPFile.h"

namespace prxm2 {
namespace {

constexpr std::string_view kTable = "PlayerCustomize";
constexpr std::string_view kHeader =
    "ID\tName\tBody\tBody Option\tHair\tHair Option\tHair Option2\tHair Option3\tETC";

void AppendLook(std::string& text, const GameTables& tables, const sDataPlayerCustomize& look,
                int morphCount) {
    // Numbers go out in the shortest text that reads back as the same number, whatever the locale.
    fmt::format_to(std::back_inserter(text), "\r\n{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", look.iID, look.szName,
                   look.szBodyType, look.szBodyOpt, look.szHairName, look.szHairOpt, look.fHairOpt2,
                   look.fHairOpt3, look.szEtc);
    for (int k = 0; k < morphCount; ++k) {
        const float value = k < std::ssize(look.afMorphData) ? look.afMorphData[static_cast<size_t>(k)] : 0;
        // The second slot of a two-sided morph has no row of its own, and is in use with the first.
        if (tables.GetMorphInfo(k).bUse && value != 0)
            fmt::format_to(std::back_inserter(text), "\t{}", value);
        else
            text += '\t';
    }
}

} // namespace

std::string WritePlayerCustomizeTable(const GameTables& tables, int morphCount) {
    std::string text(kHeader);
    for (const sDataPlayerCustomize& look : tables.m_mapPlayerCustomize)
        AppendLook(text, tables, look, morphCount);
    return text;
}

bool SavePlayerCustomizeTable(const GameTables& tables, int morphCount) {
    return KZPFile::WriteFileByUnicode(tables.TableFile(kTable),
                                       WritePlayerCustomizeTable(tables, morphCount));
}

} // namespace prxm2
