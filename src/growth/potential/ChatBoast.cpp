#include "growth/potential/ChatBoast.h"

#include "core/Prelude.h"
#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

struct Connected {
    ChatBoasts* boasts = nullptr;
};

} // namespace

void ChatBoasts::Connect(ChatBoasts* boasts) {
    RunState<Connected>().boasts = boasts;
}

void KZPGlobal::SetChatBoast(eKZPChatType eChatType, int nLicense, int nGrade, int nPotential) {
    if (ChatBoasts* boasts = RunState<Connected>().boasts)
        boasts->SetChatBoast(eChatType, nLicense, nGrade, nPotential);
}

} // namespace prxm2
