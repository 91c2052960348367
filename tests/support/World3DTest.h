#pragma once

#include <memory>

#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {

/// A 3D world whose camera stands 5 before the origin, looking forward at it, and films 64 pixels square on
/// a background of `kSky`.
class World3DTest : public EngineTest {
public:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};
    static constexpr Color kSky{0, 0.5f, 0, 1};

protected:
    World3DTest() : m_world(Load(R"(<Panel name="world"/>)")) {
        Object& eye = m_world.AddChild("eye");
        eye.transform.position = {0, 0, -5};
        camera = &eye.Add<Camera3D>();
        camera->clearColor = kSky;
        camera->resolution = Vec2(64);
    }

    MeshRenderer& AddMesh(std::shared_ptr<Mesh> mesh, Vec3 position, Color color) {
        Object& object = m_world.AddChild();
        object.transform.position = position;
        auto& shown = object.Add<MeshRenderer>();
        shown.mesh = std::move(mesh);
        shown.material.baseColor = color;
        return shown;
    }

    /// The pixel of the picture where that point of the world is seen.
    Pixel At(const Image& picture, Vec3 world) const {
        const Vec2 at = camera->Project(world).fraction * Vec2(picture.size);
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    Object& World() { return m_world; }

    Camera3D* camera = nullptr;

private:
    Object& m_world;
};

} // namespace engine
