#pragma once

#include "engine/scene/Component.h"

namespace prxm2 {

/// Builds the footballer's parts under its object when that is first shown: the body (its first child),
/// every hair style and the five kit items, each at four levels of detail, and the textures of his skin and
/// beard. The template that carries it is hidden once built; its clones are copies, and build nothing.
class FootballerBuilder : public engine::Component {
public:
    FootballerBuilder() = default;
    FootballerBuilder(const FootballerBuilder& original) : engine::Component(original) {}

    void OnCreate() override;
    void OnStart() override;

private:
    bool m_built = false; ///< by this one, which is then the template
};

/// Builds the parts under `root`, which should carry a character.
void BuildFootballer(engine::Object& root);

} // namespace prxm2
