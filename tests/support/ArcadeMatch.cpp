#include "tests/support/ArcadeMatch.h"

#include "engine/Engine.h"

namespace prxm2 {

std::shared_ptr<CClubInfo> ArcadeClub(int stageID) {
    using enum eKZPMSGClubInfo;
    engine::Random& random = engine::Engine::Randomness();
    const auto club = std::make_shared<CClubInfo>();
    club->Set(ID, stageID);
    club->Set(CP, 0);
    club->Set(Captain, random.Range(5, 9));
    club->Set(Striker, random.Range(9, 11));
    club->Set(PlayMaker, random.Range(7, 9));
    club->Set(Attack, random.Range(0, 5));
    club->Set(Defense, random.Range(0, 5));
    return club;
}

} // namespace prxm2
