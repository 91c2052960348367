#pragma once

#include <functional>

#include "core/Prelude.h"

namespace prxm2 {

/// The club card of another club comes with the friends' screens, and opens on the reply to ShortClubInfo.
/// Whoever asks for that says first what opened the card, which the card keeps as its `m_iType`.
class ClubCardOpener {
public:
    static constexpr int kAssociation = 2;

    /// The card's setter of its type; an empty function disconnects. Until one is connected the type is only
    /// remembered.
    static void Connect(std::function<void(int)> setType);
    static void SetType(int type);
    static int LastType(); ///< 0 before any
};

} // namespace prxm2
