#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RunState.h"
#include "net/ReplyTable.h"

namespace prxm2 {

class CPlayerList;

/// The squad that has been sent to the server and not yet answered. Only the server's yes makes the preset
/// the saved one and writes the preset file; a no keeps the edits as unsaved changes.
class SquadSaving {
public:
    static SquadSaving& inst() { return RunState<SquadSaving>(); }

    struct Squad {
        std::vector<int> ids;   ///< in slot order
        std::vector<int> slots; ///< of the same places
        int attack = 0;
        int defense = 0;
        std::vector<int> roles; ///< the holders, by role
    };

    /// `savedToast` is shown on the server's yes; empty for the usual one.
    void Send(const Squad& squad, int preset, std::string savedToast);

    /// Until the reply has come, and the player list that it asks for.
    bool IsBusy() const;

    void OnAccepted();
    void OnRefused(const Reply& reply);

private:
    bool m_bInFlight = false;
    int m_preset = 0;
    std::string m_toast;
    const CPlayerList* m_listAtAnswer = nullptr; ///< the player list that the yes found
};

/// The rows of the squad's calls.
void AddSquadReplies(ReplyTable& replies);

} // namespace prxm2
