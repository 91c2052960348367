#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {

void StartGame(const GameOptions& /*options*/) {
    Layouts::LoadText(R"(<Sprite name="backdrop" sprite="backdrop" fit="cover"/>)", Scenes::Active());
}

} // namespace prxm2
