/*
 * Handles the server's answers to starting and cancelling a camp. The chooser queues a nation name
 * for each start, and the reply takes it back to name the camp in its toast. Agreed replies also
 * request the club data again, so the views can catch up.
 */
#include "growth/training/TrainingReplies.h"

#include <deque>

#include "club/cards/KZPCardManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/RunState.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

constexpr int kTrainingMission = 100005;
constexpr int kCampStarted = 20;

/// The camps asked for, oldest first; each reply, agreed or not, takes the oldest.
struct PendingStarts {
    std::deque<std::string> names;

    std::string Take() {
        // A reply with no name waiting gets an empty one, since front() on an empty deque is
        // undefined.
        if (names.empty())
            return "";
        std::string name = std::move(names.front());
        names.pop_front();
        return name;
    }
};

PendingStarts& Pending() {
    return RunState<PendingStarts>();
}

} // namespace

void ExpectTrainingStart(std::string nationName) {
    Pending().names.push_back(std::move(nationName));
}

void AddTrainingReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(
        TrainingSelect,
        [](const Reply&) {
            Toasts::Post(Format(KZPDataManager::GetClientMessage(kCampStarted), Pending().Take()));
            KZPWebServer& server = KZPWebServer::inst();
            server.RequestMyClubData();
            server.RequestMissionTutorialClear(kTrainingMission);
        },
        [](const Reply& reply) {
            // A refusal must use up its name as well: if A is refused and B then agreed, the toast
            // would otherwise announce A.
            Pending().Take();
            ToastRefusal(reply);
        });
    replies.Add(TrainingCancel, [](const Reply&) {
        Toasts::Post(KZPDataManager::GetClientMessage("cancel"));
        KZPCardManager::inst().m_bChangedJustProperty = true;
        KZPWebServer::inst().RequestMyClubData();
    });
}

} // namespace prxm2
