/*
 * Reads the tables about footballers and resolves names, nations, looks, morphs and potential from
 * them. Most readers only copy columns, but ReadPlayer turns text into ids, ReadPotential derives
 * fields from the row before, and ReadLook puts standard values in place of blanks. A look is
 * found in two steps, from licence to player and from the player's name to the look, so both
 * tables must be loaded. Getters that can build a fallback row return by value, the others by
 * reference.
 */
#include "core/tables/GameTables.h"

#include "core/tables/GlobalConstants.h"
#include "core/tables/TableReading.h"
#include "engine/base/EnumName.h"
#include "engine/base/Files.h"

namespace prxm2 {
namespace {

void FillIfEmpty(std::string& text, std::string_view standard) {
    if (text.empty())
        text = standard;
}

// Completes a row as it is read, so that those who use a look need not handle blanks themselves.
void ReadLook(Columns& line, sDataPlayerCustomize& row) {
    line.Read(row.iID, row.szName, row.szBodyType, row.szBodyOpt, row.szHairName, row.szHairOpt,
              row.fHairOpt2, row.fHairOpt3, row.szEtc, row.afMorphData);
    FillIfEmpty(row.szBodyType, "0");
    FillIfEmpty(row.szBodyOpt, "#FFFFFFFF");
    FillIfEmpty(row.szHairOpt, "#FFFFFFFF");
    FillIfEmpty(row.szEtc, "0");
    // In these two columns -1 asks for the standard value. A 0 is a real setting and stays.
    if (row.fHairOpt2 == -1)
        row.fHairOpt2 = 0.3f;
    if (row.fHairOpt3 == -1)
        row.fHairOpt3 = 0.15f;
}

} // namespace

// Nation and position are text in the file and ids in the row. A position that GetPositionID does
// not know becomes 0, the same as "GK".
void GameTables::ReadPlayer() {
    m_mapPlayer = ReadKeyed(TablePath("Player"), &sDataPlayer::iLicenseID, [&](Columns& line, auto& row) {
        std::string nation, position;
        line.Read(row.iLicenseID, row.szName, row.iRetire, nation, row.iNo, row.iHeight, row.iWeight,
                  row.iAge, position, row.iFoot, row.fStatAverage, row.iStat);
        row.iNation = GetNationID(nation);
        row.iPosition = GetPositionID(position);
    });
}

void GameTables::ReadPlayerName() {
    m_mapPlayerName = ReadKeyed(TablePath("PlayerName"), &sDataPlayerName::iID,
                                [](Columns& line, auto& row) { line.Read(row.iID, row.szName); });
}

void GameTables::ReadNationCode() {
    m_mapNationCode = ReadKeyed(TablePath("NationCode"), &sDataNationCode::szCode,
                                [](Columns& line, auto& row) { line.Read(row.szCode, row.szName); });
}

void GameTables::ReadPlayerTraining() {
    m_mapTaining = ReadKeyed(TablePath("Training"), &sDataTraining::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.iNation, row.iAdven, row.iPanal, row.iPerid, row.iPrice);
    });
}

void GameTables::ReadPotential() {
    // Lives outside the lambda to carry the total from one row to the next, so the file has to
    // list levels in rising order.
    int previousExp = 0;
    m_mapPotential =
        ReadKeyed(TablePath("Potential"), &sDataPotential::iLevel, [&](Columns& line, auto& row) {
            line.Read(row.iLevel, row.iStackedExp, row.iNeedSP, row.iNeedItem);
            row.iCurLevel = row.iLevel - 1;
            // With totals of 100 and 250, the first row gets iCurExp 100 and iPrevExp 0, the
            // second 150 and 100. The subtraction must come before the exchange, which overwrites
            // previousExp with this row's total.
            row.iCurExp = row.iStackedExp - previousExp;
            row.iPrevExp = std::exchange(previousExp, row.iStackedExp);
        });
}

void GameTables::ReadCollection() {
    m_mapCollection = ReadKeyed(TablePath("Collection"), &sDataCollection::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szAbilityKey, row.iStatIndex, row.iStatsValue, row.iPlayerCount,
                  row.iPlayerLicense, row.iRewardItemID, row.iRewardItemCount, row.iRewardStats);
    });
}

void GameTables::ReadExchange() {
    m_mapExchange = ReadKeyed(TablePath("Exchange"), &sDataExchagne::iStat, [](Columns& line, auto& row) {
        line.Read(row.iStat, row.iPriceSell, row.iPriceBuy);
    });
}

void GameTables::ReadPlayerCustomize() {
    m_mapPlayerCustomize = ReadKeyed(TablePath("PlayerCustomize"), &sDataPlayerCustomize::szName, ReadLook);
}

void GameTables::ReadMorphInfo() {
    m_mapMorphInfo = ReadKeyed(TablePath("MorphInfo"), &sDataMorphInfo::iID, [](Columns& line, auto& row) {
        line.Read(row.iID, row.szCategory1, row.szCategory2, row.szName, row.szTransName, row.bUse,
                  row.bBothsides, row.bReverse, row.iMax, row.isJCT);
    });
}

// The first index is the language, 0 for Korean and 1 for the rest; the second is the kind of
// name.
const std::string& GameTables::GetPlayerName(eDataString language, int iKey, eNameType type) const {
    return m_mapPlayerName.Get(iKey).szName[language == eDataString::KOR ? 0 : 1][Index(type)];
}

sDataNationCode GameTables::GetNationCode(std::string_view szKey) const {
    // A copy, since the letters are changed in place. Only a to z are raised, so "kr" becomes
    // "KR"; the table's own codes are not changed on reading and must be in capitals to be found.
    std::string code(szKey.empty() ? "UK" : szKey);
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    const sDataNationCode* row = m_mapNationCode.Find(code);
    return row ? *row : sDataNationCode{"UK", "Unknown"};
}

sDataPotential GameTables::GetPotentialByExp(int allExp) const {
    // Takes the first row whose total is above allExp. With totals of 100 and 250, 99 gives the
    // first row and 100 already the second, while 250 runs off the end.
    for (const sDataPotential& row : m_mapPotential)
        if (row.iStackedExp > allExp)
            return row;
    // Also the answer for any amount while the table is empty. The fields not named here keep
    // their defaults.
    return {.iLevel = KZPGlobal::iMaxPlayerPoten, .iCurLevel = KZPGlobal::iMaxPlayerPoten};
}

// The name in the player table has to match the one in the look table exactly. An unknown licence,
// like a name without a look, gives the empty row.
const sDataPlayerCustomize& GameTables::GetPlayerCustomize(int iLicence) const {
    const sDataPlayer* player = m_mapPlayer.Find(iLicence);
    return player ? m_mapPlayerCustomize.Get(player->szName) : m_mapPlayerCustomize.EmptyRow();
}

std::filesystem::path GameTables::TableFile(std::string_view name) const {
    // As KZPCSV opens it: an absolute folder of the tables' own stands in for the shipped one.
    return AssetPath("tables") / TablePath(name) += ".txt";
}

// Steps back once at most: if 7 has no row it takes 6, and if 6 has none either the result is the
// empty row.
const sDataMorphInfo& GameTables::GetMorphInfo(int iKey) const {
    return m_mapMorphInfo.Get(m_mapMorphInfo.contains(iKey) ? iKey : iKey - 1);
}

// The comparison is exact, so "df" gives 0.
int GameTables::GetPositionID(std::string_view szName) {
    return szName == "DF" ? 1 : szName == "MF" ? 2 : szName == "ST" ? 3 : 0;
}

int GameTables::GetFootID(std::string_view szName) {
    return szName == "L" ? 1 : szName == "R" ? 2 : szName == "LR" ? 3 : 0;
}

} // namespace prxm2
