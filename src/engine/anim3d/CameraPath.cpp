#include "engine/anim3d/CameraPath.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Strings.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

/// The point a fraction of the way along the line, by length, and the leg it lies on (numbered by its end
/// point). Legs of no length are passed over, so the leg found has a direction; 0 when none has.
std::pair<Vec3, int> Along(const std::vector<Vec3>& points, float fraction, float& legFraction) {
    float total = 0;
    int last = 0; ///< the last leg with a length
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        total += length;
        if (length > 0)
            last = static_cast<int>(i);
    }
    legFraction = 0;
    if (!(total > 0) || !std::isfinite(total))
        return {points.front(), 0};
    float left = fraction * total;
    for (int i = 1; i <= last; ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (length > 0 && (left <= length || i == last)) {
            legFraction = std::clamp(left / length, 0.f, 1.f);
            return {glm::mix(points[i - 1], points[i], legFraction), i};
        }
        left -= length;
    }
    return {points.front(), 0};
}

/// Each path lives as long as the run, so that a pointer to it stays good when its name is added again.
struct Paths : StringMap<std::unique_ptr<CameraPath>> {};

} // namespace

CameraPose CameraPath::Sample(float time) const {
    if (points.empty())
        return {};
    float fraction = duration > 0 && std::isfinite(duration) ? time / duration : 1;
    if (!std::isfinite(fraction))
        fraction = 0;
    fraction = loops ? fraction - std::floor(fraction) : std::clamp(fraction, 0.f, 1.f);
    float legFraction = 0;
    const auto [position, leg] = Along(points, Eased(ease, fraction), legFraction);
    CameraPose pose{position};
    // Targets are read only when there is one a point; otherwise the path looks along its way.
    if (lookAt.size() == points.size()) {
        const Vec3 target = leg == 0 ? lookAt.front() : glm::mix(lookAt[leg - 1], lookAt[leg], legFraction);
        pose.rotation = space::LookRotation(target - position);
    } else if (leg > 0) {
        pose.rotation = space::LookRotation(points[leg] - points[leg - 1]);
    }
    return pose;
}

namespace camera_paths {

void Add(CameraPath path) {
    std::unique_ptr<CameraPath>& slot = RunState<Paths>()[path.name];
    if (slot)
        *slot = std::move(path);
    else
        slot = std::make_unique<CameraPath>(std::move(path));
}

const CameraPath* Find(std::string_view name) {
    const Paths& paths = RunState<Paths>();
    const auto found = paths.find(name);
    return found == paths.end() ? nullptr : found->second.get();
}

} // namespace camera_paths

} // namespace engine
