/*
 * Flattens an object tree into a drawing list, parents before their children, with transform,
 * clip, tint and glow accumulated on the way down. Raised objects are set aside with what they
 * inherited and added after all the others, so they end up on top and escape their ancestors'
 * clips.
 */
#include "engine/layout/Visible.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// How far a row's shadow or badge may reach beyond the row.
constexpr float kOverhang = 32;

class Collector {
public:
    std::vector<VisibleObject> Collect(Object& root) {
        const Rect bounds{Vec2(0), SizeOf(root)};
        Add({&root, {}, bounds});
        // Add may append raised objects found inside raised ones, so the loop goes by index and
        // reads the size each time.
        for (size_t index = 0; index < m_raised.size(); ++index) {
            VisibleObject raised = m_raised[index];
            raised.clip = bounds;
            Add(raised);
        }
        return std::move(m_all);
    }

private:
    void Add(VisibleObject entry) {
        const Object& object = *entry.object;
        // This drops the whole subtree, and Inverse is later taken only of transforms that passed
        // this test.
        if (entry.toCanvas.IsFlat())
            return;
        entry.tint = entry.tint * object.look.shade * kWhite.WithAlpha(object.look.alpha);
        entry.glow += object.look.glow;
        m_all.push_back(entry);
        // The entry is already stored, so an object's own clip cuts its descendants but not
        // itself.
        if (object.look.clips)
            entry.clip =
                entry.clip.Intersection(entry.toCanvas(Rect{Vec2(0), object.GetPlacement().rect.Size()}));
        for (Object* child : ChildrenToDraw(entry)) {
            const VisibleObject next{child, entry.toCanvas * ToParent(*child), entry.clip, entry.tint,
                                     entry.glow};
            if (child->look.raised)
                m_raised.push_back(next);
            else
                Add(next);
        }
    }

    static std::vector<Object*> ChildrenToDraw(const VisibleObject& parent) {
        std::vector<Object*> children;
        if (parent.object->ChildCount() == 0)
            return children;
        const bool isList = parent.object->GetBox().flow != Flow::Stack;
        const Rect view = parent.toCanvas.Inverse()(parent.clip).Grown(kOverhang);
        for (const auto& child : parent.object->ChildList()) {
            // Growing gives even a child without size some area to overlap the view with.
            const Rect place = child->GetPlacement().rect.Moved(Vec2(child->transform.position)).Grown(1);
            // Children of a Stack are not culled, nor are raised ones, which the parent's clip
            // does not bind.
            const bool outOfView = isList && !child->look.raised && view.Intersection(place).IsEmpty();
            if (child->IsActive() && !child->look.offscreen && !outOfView)
                children.push_back(child.get());
        }
        const auto depth = [](const Object* child) { return child->look.depth; };
        // Equal depths keep their tree order: depths 0, 1, 0 draw the first, third, then second
        // child.
        if (!std::ranges::is_sorted(children, {}, depth))
            std::ranges::stable_sort(children, {}, depth);
        return children;
    }

    std::vector<VisibleObject> m_all;
    std::vector<VisibleObject> m_raised;
};

} // namespace

bool VisibleObject::Contains(Vec2 point) const {
    // The clip is in canvas units, while the object's rectangle needs the point in its own space.
    return clip.Contains(point) &&
           Rect{Vec2(0), object->GetPlacement().rect.Size()}.Contains(toCanvas.Inverse()(point));
}

std::vector<VisibleObject> VisibleObjects() {
    return VisibleObjects(World::Root());
}

std::vector<VisibleObject> VisibleObjects(Object& root) {
    return Collector().Collect(root);
}

} // namespace engine
