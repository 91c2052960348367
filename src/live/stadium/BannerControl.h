#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/draw/Surface.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace prxm2 {

/// Advertising boards that show four sponsors in turn: each stays `stayTime` seconds, then the next
/// scrolls on, a quarter of the texture at a time.
class BannerControl : public Component {
public:
    float stayTime = 10;
    float currentTime = 0;
    std::shared_ptr<Surface> texture; ///< not used: the boards' material has its own
    int currentPart = 1;
    Vec2 currentOffset{0};
    float waitPeriod = 0;

    void OnStart() override;

private:
    Routine Counter();
    Routine Scroll();
    void Apply();
};

/// Keeps its object turned as the camera that shows the match is.
class BillBoard : public Component {
public:
    void OnLateFrame() override;
};

/// The crowd's flip-book: the stands' material steps through `textures`, `fps` a second, and shows
/// `texBench` while it is off.
class CrowdAnimation : public Component {
public:
    std::shared_ptr<Surface> texBench;
    std::vector<std::shared_ptr<Surface>> textures;
    float fps = 6;
    Ref<MeshRenderer> material; ///< whose material shows the crowd
    int current = 0;
    bool m_bEnable = true;

    void EnableCrowdAnimation(bool enable);

    void OnShow() override;
    void OnDestroy() override;

private:
    Routine UpdateAnimation();
    void ShowTexture(const std::shared_ptr<Surface>& surface);
};

} // namespace prxm2
