/*
 * Holds the squad presets in a numbered map and answers for the edited one, whose number comes
 * from the shared counters. `InitSquad` makes every preset from the club's own data, `ReadSquad`
 * then lays the file over them and puts unsaved edits on top, and `SaveSquad` writes them all
 * back. The list control moves the same counters, so a change to the map has to leave count, saved
 * and edited number in step with it. When the edited number matches no preset, the getters return
 * neutral values and the setters do nothing.
 */
#include "club/squad/KZPSquadPresets.h"

#include <fmt/format.h>

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/SquadFile.h"
#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

using enum eKZPMSGPlayer;

constexpr int kReserve = static_cast<int>(eKZPFormation::Reserve);
constexpr int kTraining = static_cast<int>(eKZPFormation::Training);

/// The roles that follow a player when he changes places with another.
constexpr std::array kLeaderRoles{eKZPRolePos::Captain, eKZPRolePos::Striker, eKZPRolePos::PlayMaker};

KZPGlobal::Variables& Counters() {
    return KZPGlobal::State();
}

/// Where a player stands in a preset other than the saved one, before its file is read: only the server
/// knows who is at a training camp.
int UnsavedSlot(int serverSlot) {
    // A pitch or bench slot from the server belongs to the saved squad, so it says nothing about
    // this preset and becomes the reserve.
    return serverSlot >= kTraining ? serverSlot : kReserve;
}

constexpr std::string_view kUnnamed = "NoneName";

/// Players whom the club no longer owns hold no role.
void DropLeavers(sDataSquadItem& squad) {
    for (int& holder : squad.m_mRole) {
        if (holder != 0 && !squad.m_mPlayer.contains(holder))
            holder = 0;
    }
}

// Only the saved preset takes the server's slots as they are. The others start with tactics and
// roles from the club but nobody on the pitch or bench.
sDataSquadItem ClubSquad(bool isSaved) {
    const KZPClubManager& club = KZPClubManager::inst();
    sDataSquadItem squad;
    squad.m_szName = {std::string(kUnnamed)};
    for (const auto& player : *club.m_cMyPlayerList) {
        const int slot = player->Int(Formation);
        squad.m_mPlayer[player->Int(ID)] = isSaved ? slot : UnsavedSlot(slot);
    }
    squad.m_mTactics = {club.GetClubINT(eKZPMSGClubInfo::Attack), club.GetClubINT(eKZPMSGClubInfo::Defense)};
    // One id is read per role, which gives the vector the same length that the file reader
    // demands.
    const RoleHolders roles =
        club.m_cMyClubInfo->Ints<std::tuple_size_v<RoleHolders>>(eKZPMSGClubInfo::Captain);
    squad.m_mRole.assign(roles.begin(), roles.end());
    // The club's record still names a set-piece taker who was sold from the reserve, and the server takes no
    // squad with a stranger in it.
    DropLeavers(squad);
    return squad;
}

// For the saved preset the file supplies the name alone, because the server's squad outranks it.
// For the others, stored players whom the club no longer has are skipped, and players whom the
// file does not mention keep the slot from `ClubSquad`.
void Overlay(sDataSquadItem& squad, const StoredSquad& stored, bool isSaved) {
    if (!isSaved) {
        for (const auto& [id, slot] : stored.players) {
            if (const auto found = squad.m_mPlayer.find(id); found != squad.m_mPlayer.end())
                found->second = slot;
        }
        squad.m_mTactics = stored.tactics;
        squad.m_mRole.assign(stored.roles.begin(), stored.roles.end());
        DropLeavers(squad);
    }
    squad.m_szName = {stored.name};
}

} // namespace

void KZPSquadPresets::OnDestroy() {
    // `InitSquad` handed out a pointer to this object, which must not outlive it.
    KZPGlobal::SetEditedSquad(nullptr);
}

std::shared_ptr<sDataSquadItem> KZPSquadPresets::GetSquadAtList(int squad) const {
    const auto found = m_lisSquadList.find(squad);
    // The empty record is not put into the map, so anything written to it is lost.
    return found != m_lisSquadList.end() ? found->second : std::make_shared<sDataSquadItem>();
}

// The pointer is borrowed from the map. Do not keep it across `InitSquad` or `DeleteSquad`, which
// drop records.
sDataSquadItem* KZPSquadPresets::Edited() const {
    const auto found = m_lisSquadList.find(Counters().m_squadCurEdit);
    return found != m_lisSquadList.end() ? found->second.get() : nullptr;
}

int KZPSquadPresets::GetSquadFormation(int playerID) const {
    const sDataSquadItem* squad = Edited();
    if (!squad)
        return kReserve;
    const auto found = squad->m_mPlayer.find(playerID);
    return found != squad->m_mPlayer.end() ? found->second : kReserve;
}

void KZPSquadPresets::SetSquadFormation(int playerID, int fmt) {
    if (sDataSquadItem* squad = Edited())
        squad->m_mPlayer[playerID] = fmt;
}

int KZPSquadPresets::GetSquadTactics(int index) const {
    const sDataSquadItem* squad = Edited();
    return squad && index >= 0 && index < std::ssize(squad->m_mTactics) ? squad->m_mTactics[index] : 0;
}

void KZPSquadPresets::SetSquadTactics(int index, int value) {
    if (sDataSquadItem* squad = Edited(); squad && index >= 0 && index < std::ssize(squad->m_mTactics))
        squad->m_mTactics[index] = value;
}

int KZPSquadPresets::GetSquadRolls(int index) const {
    const sDataSquadItem* squad = Edited();
    return squad && index >= 0 && index < std::ssize(squad->m_mRole) ? squad->m_mRole[index] : 0;
}

void KZPSquadPresets::SetSquadRolls(int index, int value) {
    if (sDataSquadItem* squad = Edited(); squad && index >= 0 && index < std::ssize(squad->m_mRole))
        squad->m_mRole[index] = value;
}

eKZPRolePos KZPSquadPresets::GetRollsPos(int playerID) const {
    const sDataSquadItem* squad = Edited();
    if (!squad)
        return eKZPRolePos::None;
    // A vacant role is stored as 0, so asking for player 0 would find the first vacant role.
    const auto holder = std::ranges::find(squad->m_mRole, playerID);
    return holder != squad->m_mRole.end() ? static_cast<eKZPRolePos>(holder - squad->m_mRole.begin())
                                          : eKZPRolePos::None;
}

std::string KZPSquadPresets::GetSquadName(int index) const {
    const std::shared_ptr<sDataSquadItem> squad = GetSquadAtList(index);
    const std::string name = squad->m_szName.empty() ? std::string() : squad->m_szName.front();
    // The first squad keeps the stored name "NoneName" until the user names it, and reads as its number.
    return name == kUnnamed ? Format(KZPDataManager::GetString("squad", "unnamed"), index + 1) : name;
}

void KZPSquadPresets::SetSquadName(int index, std::string value) {
    if (const auto found = m_lisSquadList.find(index); found != m_lisSquadList.end())
        found->second->m_szName = {std::move(value)};
}

bool KZPSquadPresets::IsSqaudPlayer(const CPlayer& player) const {
    const int id = player.Int(ID);
    return std::ranges::any_of(m_lisSquadList, [id](const auto& entry) {
        const auto found = entry.second->m_mPlayer.find(id);
        return found != entry.second->m_mPlayer.end() && IsSquadSlot(found->second);
    });
}

// Has to run while both cards still report their old slots. A swap within the pitch changes no
// role, since both players stay on it.
void KZPSquadPresets::ChangeRolePos(const KZPCtrlCard& src, const KZPCtrlCard& dest) {
    const int srcSlot = static_cast<int>(src.GetFormation());
    const int destSlot = static_cast<int>(dest.GetFormation());
    const bool fromOutside = srcSlot >= kTraining;
    if (!fromOutside && IsPitchSlot(srcSlot) && IsPitchSlot(destSlot))
        return;
    // Each role is read once and moved at most once, so a role just handed over is not handed
    // back. If 12 comes from the bench for captain 7, 12 becomes captain, and a striker role held
    // by 12 goes to 7. A `src` from training or beyond takes roles but gives none.
    for (const eKZPRolePos role : kLeaderRoles) {
        const int holder = GetSquadRolls(Index(role));
        if (holder == dest.GetID())
            SetSquadRolls(Index(role), src.GetID());
        else if (holder == src.GetID() && !fromOutside)
            SetSquadRolls(Index(role), dest.GetID());
    }
}

std::string KZPSquadPresets::FileName() const {
    return fmt::format("Squad{}.inl", KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::ID));
}

void KZPSquadPresets::InitSquad() {
    // Until there are presets, the squad's strength goes by the server's slots.
    KZPGlobal::SetEditedSquad(this);
    m_lisSquadList.clear();
    // Relies on the count and the saved number being set beforehand. The keys run from 0 without
    // gaps, which the list's rows and the file's order depend on.
    for (int number = 0; number < Counters().m_squadAllCnt; ++number)
        m_lisSquadList[number] =
            std::make_shared<sDataSquadItem>(ClubSquad(number == Counters().m_squadSaved));
}

// The order matters: copy the unsaved edits, take the counters from the file, rebuild, lay the
// file over, then restore the edits. `InitSquad` clears the map, so the edits have to be copied
// out first, and they go back last so that they win over the file.
bool KZPSquadPresets::ReadSquad() {
    // Unsaved edits outlive the new list: those of the edited preset, and the names, which may have been
    // changed in any preset.
    std::optional<sDataSquadItem> kept;
    std::map<int, std::vector<std::string>> keptNames;
    if (KZPCardManager::inst().m_bChangedLineup) {
        if (const sDataSquadItem* edited = Edited())
            kept = *edited;
        for (const auto& [number, squad] : m_lisSquadList)
            keptNames.emplace(number, squad->m_szName);
    }

    const std::optional<std::string> line = KZPFile::Read(FileName());
    const std::optional<SquadLine> read = line ? ReadSquadLine(*line, m_squadMaxCnt) : std::nullopt;
    if (line && !read)
        Utils::Log(Name(), "Squad File Damaged.");
    KZPGlobal::Variables& counters = Counters();
    // Later readings keep the counters of this run, which may have moved on since the file was
    // written. The flag falls only after a good reading, so a missing or damaged file leaves the
    // chance to a later one.
    if (read && bFirstLoad) {
        counters.m_squadAllCnt = static_cast<int>(read->squads.size());
        counters.m_squadSaved = read->saved;
        counters.m_squadCurEdit = read->saved;
        bFirstLoad = false;
    }

    InitSquad();
    if (read) {
        // After the first reading the two counts may differ. With three presets and two in the
        // file, 0 and 1 are overlaid and 2 stays as `InitSquad` made it.
        const int count = std::min<int>(counters.m_squadAllCnt, read->squads.size());
        for (int number = 0; number < count; ++number)
            Overlay(*m_lisSquadList[number], read->squads[number], number == counters.m_squadSaved);
    }
    if (kept)
        KeepEdits(std::move(*kept));
    for (auto& [number, name] : keptNames) {
        // Names whose preset number no longer exists are dropped.
        if (const auto found = m_lisSquadList.find(number); found != m_lisSquadList.end())
            found->second->m_szName = std::move(name);
    }
    return read.has_value();
}

void KZPSquadPresets::KeepEdits(sDataSquadItem kept) {
    sDataSquadItem* edited = Edited();
    if (!edited)
        return;
    // As the card manager carries its slot list over: an edited slot stays unless neither it nor the
    // server's is in the squad, and newcomers go to the reserve.
    edited->m_mPlayer.clear();
    // Walking the club's present list, not the kept one, is what leaves out players who have gone.
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList) {
        const int serverSlot = player->Int(Formation);
        const auto found = kept.m_mPlayer.find(player->Int(ID));
        // The lower slot decides: a player edited into the reserve while the server has him on the
        // pitch stays in the reserve, as that is an edit. When both slots are off the squad, the
        // server's state is followed, so a move to or from training shows.
        const bool isKept = found != kept.m_mPlayer.end() && IsSquadSlot(std::min(found->second, serverSlot));
        edited->m_mPlayer[player->Int(ID)] = isKept ? found->second : UnsavedSlot(serverSlot);
    }
    edited->m_mTactics = std::move(kept.m_mTactics);
    edited->m_mRole = std::move(kept.m_mRole);
    // Needs the player map filled again, or every role would be cleared.
    DropLeavers(*edited);
    edited->m_szName = std::move(kept.m_szName);
}

void KZPSquadPresets::SaveSquad() {
    // Before the club's players have come there is nothing to keep, and the file may hold the last run's.
    if (m_lisSquadList.empty())
        return;
    std::vector<const sDataSquadItem*> squads;
    // The map's order becomes the order in the file, where a squad's position is its number.
    for (const auto& entry : m_lisSquadList)
        squads.push_back(entry.second.get());
    KZPFile::Write(FileName(), WriteSquadLine(squads, Counters().m_squadSaved));
}

void KZPSquadPresets::AddSquad() {
    KZPGlobal::Variables& counters = Counters();
    const sDataSquadItem* edited = Edited();
    if (counters.m_squadAllCnt >= m_squadMaxCnt || !edited)
        return;
    int number = 0;
    // Finds the lowest free number. With presets 0 to 2 the copy becomes 3 and is named "Untitled
    // 4".
    while (m_lisSquadList.contains(number))
        ++number;
    auto added = std::make_shared<sDataSquadItem>(*edited);
    added->m_szName = {fmt::format("Untitled {}", number + 1)};
    m_lisSquadList[number] = std::move(added);
    ++counters.m_squadAllCnt;
    counters.m_squadSaved = number;
    counters.m_squadCurEdit = number;
    SaveSquad();
}

void KZPSquadPresets::DeleteSquad(int index) {
    KZPGlobal::Variables& counters = Counters();
    if (counters.m_squadAllCnt <= 1 || !m_lisSquadList.contains(index))
        return;
    m_lisSquadList.erase(index);
    std::map<int, std::shared_ptr<sDataSquadItem>> renumbered;
    // The size of the new map is the next free number, so the order is kept and the gap closes:
    // deleting 1 of 0 to 3 turns 2 and 3 into 1 and 2.
    for (auto& entry : m_lisSquadList)
        renumbered.emplace(static_cast<int>(renumbered.size()), std::move(entry.second));
    m_lisSquadList = std::move(renumbered);
    counters.m_squadAllCnt = static_cast<int>(m_lisSquadList.size());

    int& edited = counters.m_squadCurEdit;
    if (index < edited)
        --edited;
    // Deleting the edited preset passes its number to the one after it. If it was the last, say 3
    // of 0 to 3, the number is pulled back to 2.
    edited = std::min(edited, counters.m_squadAllCnt - 1);
    counters.m_squadSaved = edited;
    SaveSquad();
}

void KZPSquadPresets::OnSquadSaved(int squad) {
    // An unknown number leaves the marker alone, since a marker outside the list would make the
    // reader refuse the whole file. The presets are written either way.
    if (m_lisSquadList.contains(squad))
        Counters().m_squadSaved = squad;
    SaveSquad();
}

ENGINE_COMPONENT(KZPSquadPresets, Component) {}

} // namespace prxm2
