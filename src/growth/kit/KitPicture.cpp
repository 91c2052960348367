#include "engine/anim/Animation.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "growth/kit/KZPUniformManager.h"
#include "growth/kit/KitPreview.h"

namespace prxm2 {

/// Previews a kit as its flat picture, on the sprite of its object.
class KitPicture final : public KitPreview {
public:
    void ReadyUniform(int uniformID, eUniformPos /*slot*/) override {
        GetObject().Require<Sprite>().SetSprite(KZPUniformManager::KitSprite(uniformID));
        GetObject().Require<Animation>().Play();
    }
};

ENGINE_COMPONENT(KitPicture, Component) {}

} // namespace prxm2
