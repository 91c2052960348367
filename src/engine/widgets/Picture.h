#pragma once

#include "engine/draw/Surface.h"
#include "engine/widgets/Sprite.h"

namespace engine {

/// Shows a picture made while the game runs, such as a download or a camera's view.
class Picture : public Graphic {
public:
    std::shared_ptr<Surface> surface; ///< nothing is drawn without one
    Sprite::Fit fit = Sprite::Fit::Contain;

    void Draw(Painter& painter) override;
};

} // namespace engine
