#pragma once

#include "net/records/CallEnums.h"

namespace prxm2 {

/// Announces a card to the chat channel: a combine, a breakthrough, a card revealed. The chat implements it;
/// until it is connected, nothing is said.
class ChatBoasts {
public:
    virtual void SetChatBoast(eKZPChatType eChatType, int nLicense, int nGrade, int nPotential) = 0;

    /// Null disconnects.
    static void Connect(ChatBoasts* boasts);

protected:
    virtual ~ChatBoasts() = default;
};

namespace KZPGlobal {

void SetChatBoast(eKZPChatType eChatType, int nLicense, int nGrade, int nPotential);

} // namespace KZPGlobal
} // namespace prxm2
