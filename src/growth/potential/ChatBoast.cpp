/*
 * Keeps the one connected ChatBoasts and forwards each boast to it; without a connection the call
 * returns and the boast is lost.
 */
#include "growth/potential/ChatBoast.h"

#include "core/Prelude.h"
#include "engine/scene/RunState.h"

namespace prxm2 {
void ChatBoasts::Connect(ChatBoasts* boasts) {
    Connection<ChatBoasts>() = boasts;
}

void KZPGlobal::SetChatBoast(eKZPChatType eChatType, int nLicense, int nGrade, int nPotential) {
    if (ChatBoasts* boasts = Connection<ChatBoasts>())
        boasts->SetChatBoast(eChatType, nLicense, nGrade, nPotential);
}

} // namespace prxm2
