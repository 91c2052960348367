#include "app/ClubWiring.h"
#include "app/MainScene.h"

namespace prxm2 {

void ConnectFloors() {
    ConnectClub();
}

} // namespace prxm2
