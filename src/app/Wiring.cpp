#include "app/MainScene.h"

namespace prxm2 {

void ConnectFloors() {}

} // namespace prxm2
