/*
 * Keeps the last card type and one setter in a single RunState object, so Connect, SetType and
 * LastType share them.
 */
#include "growth/association/ClubCardOpener.h"

#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

struct sOpener {
    std::function<void(int)> setType;
    int type = 0;
};

sOpener& Opener() {
    return RunState<sOpener>();
}

} // namespace

// An earlier type is not replayed here; LastType still returns it.
void ClubCardOpener::Connect(std::function<void(int)> setType) {
    Opener().setType = std::move(setType);
}

void ClubCardOpener::SetType(int type) {
    Opener().type = type;
    if (Opener().setType)
        Opener().setType(type);
}

int ClubCardOpener::LastType() {
    return Opener().type;
}

} // namespace prxm2
