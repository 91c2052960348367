#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// Home derives from this, and is told of each new alarm record while it is the current screen.
class AlarmDisplay {
public:
    virtual ~AlarmDisplay() = default;
    virtual void UpdateAlarm() = 0;
};

/// The club screen derives from this, and is told of each new building list while it is the current screen.
class BuildingDisplay {
public:
    virtual ~BuildingDisplay() = default;
    virtual void UpdateBuilding(bool bInit) = 0;
};

/// The rows of the replies that fill the club state.
void AddClubReplies(ReplyTable& replies);

} // namespace prxm2
