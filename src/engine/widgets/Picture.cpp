/*
 * Draws the whole surface, scaled into the content box by the chosen fit, and clips whatever would
 * reach past that box.
 */
#include "engine/widgets/Picture.h"

#include "engine/draw/Painter.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Picture::Draw(Painter& painter) {
    if (!surface)
        return;
    const Rect room = ContentRect(GetObject());
    const Region whole{&surface->TextureOn(painter.GetRenderer()), {Vec2(0), Vec2(1)}, surface->GetSize()};
    painter.ClipTo(room);
    painter.DrawRect(whole, FitInto(whole.size, room, fit), color);
}

ENGINE_COMPONENT(Picture, Graphic) {
    ENGINE_FIELDS(fit);
}

} // namespace engine
