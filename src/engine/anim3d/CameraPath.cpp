#include "engine/anim3d/CameraPath.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Strings.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

/// The point a fraction of the way along the line, by length, and the leg it lies on.
std::pair<Vec3, int> Along(const std::vector<Vec3>& points, float fraction, float& legFraction) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1], points[i]);
    float left = fraction * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (left <= length || i + 1 == points.size()) {
            legFraction = length > 0 ? std::clamp(left / length, 0.f, 1.f) : 1;
            return {glm::mix(points[i - 1], points[i], legFraction), static_cast<int>(i)};
        }
        left -= length;
    }
    legFraction = 0;
    return {points.front(), 0};
}

struct Paths : StringMap<std::unique_ptr<CameraPath>> {};

} // namespace

CameraPose CameraPath::Sample(float time) const {
    if (points.empty())
        return {};
    float fraction = duration > 0 ? time / duration : 1;
    fraction = loops ? fraction - std::floor(fraction) : std::clamp(fraction, 0.f, 1.f);
    float legFraction = 0;
    const auto [position, leg] = Along(points, Eased(ease, fraction), legFraction);
    CameraPose pose{position};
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
    std::string name = path.name;
    RunState<Paths>()[std::move(name)] = std::make_unique<CameraPath>(std::move(path));
}

const CameraPath* Find(std::string_view name) {
    const Paths& paths = RunState<Paths>();
    const auto found = paths.find(name);
    return found == paths.end() ? nullptr : found->second.get();
}

} // namespace camera_paths

} // namespace engine
