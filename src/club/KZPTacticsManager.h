#pragma once

#include "club/SquadEnums.h"
#include "core/Singleton.h"
#include "core/tables/GlobalConstants.h"

namespace prxm2 {

/// A mirror of up to four squads with their tactics. The club state keeps the server's squad in entry 0.
/// An operation without an index works on the current entry, or on all four if it takes four rows.
class KZPTacticsManager : public Singleton<KZPTacticsManager> {
public:
    static constexpr int MAX_SQUAD = 4;

    using Numbers = std::array<int, KZPGlobal::iSquadPlayer>;
    using Texts = std::array<std::string, KZPGlobal::iSquadPlayer>;
    using Styles = std::array<int, 2>; ///< attack and defence
    template <typename Row>
    using Entries = std::array<Row, MAX_SQUAD>;

    Entries<Numbers> m_aPlayerID{};
    Entries<Numbers> m_aFMT{};
    Entries<Texts> m_aPrivateTactics;
    Entries<Styles> m_aTeamTactics{};
    Entries<RoleHolders> m_aTeamRole{};
    int m_curIndex = 0;

    int GetTeamTactics(int type) const { return GetTeamTactics(m_curIndex, type); }
    int GetTeamTactics(int index, int type) const { return m_aTeamTactics.at(index).at(type); }
    int GetTeamRole(int roleType) const { return GetTeamRole(m_curIndex, roleType); }
    int GetTeamRole(int index, int roleType) const { return m_aTeamRole.at(index).at(roleType); }
    RoleHolders GetTeamRoleArray(int index) const { return m_aTeamRole.at(index); }

    void SetPlayerID(const Numbers& aPlayerID) { SetPlayerID(m_curIndex, aPlayerID); }
    void SetPlayerID(int index, const Numbers& aPlayerID) { m_aPlayerID.at(index) = aPlayerID; }
    void SetPlayerID(const Entries<Numbers>& aPlayerID) { m_aPlayerID = aPlayerID; }

    void SetPlayerFormation(const Numbers& aFMT) { SetPlayerFormation(m_curIndex, aFMT); }
    void SetPlayerFormation(int index, const Numbers& aFMT) { m_aFMT.at(index) = aFMT; }
    void SetPlayerFormation(const Entries<Numbers>& aFMT) { m_aFMT = aFMT; }

    void SetPlayerTactics(const Texts& aPrivate) { SetPlayerTactics(m_curIndex, aPrivate); }
    void SetPlayerTactics(int index, const Texts& aPrivate) { m_aPrivateTactics.at(index) = aPrivate; }
    void SetPlayerTactics(const Entries<Texts>& aPrivate) { m_aPrivateTactics = aPrivate; }

    void SetTeamRole(int roleType, int value) { m_aTeamRole.at(m_curIndex).at(roleType) = value; }
    void SetTeamTactics(int type, int value) { m_aTeamTactics.at(m_curIndex).at(type) = value; }
    void SetTeamTactics(const Styles& aTactics, const RoleHolders& aRoleID);
    void SetTeamTactics(int index, const Styles& aTactics, const RoleHolders& aRoleID);
    void SetTeamTactics(const Entries<Styles>& aTactics, const Entries<RoleHolders>& aRoleID);

    /// All four entries, in "Squad_Local.inl". A missing or damaged file changes nothing and gives false.
    void SaveSquad() const;
    bool LoadSquad();
};

} // namespace prxm2
