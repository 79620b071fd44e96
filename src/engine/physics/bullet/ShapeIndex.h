#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Shape.h"

namespace engine::bullet {

/// Every placed shape, solid or trigger, by id and by region.
class ShapeIndex {
public:
    using Filter = std::function<bool(const Shape&)>;

    /// Enters the shape, or notes that it has moved.
    void Update(Shape& shape);
    void Remove(Shape& shape);

    Shape& ById(int id) const { return *_byId.at(id); }
    /// The shapes whose bounds meet `region`. Valid until the next call.
    const std::vector<Shape*>& Near(const btDbvtVolume& region);
    /// The shapes that have moved or appeared since ClearChanges.
    const std::vector<Shape*>& Changed() const { return _changed; }
    void ClearChanges();

    /// The first shape in the way of a sphere, or of a point if `radius` is 0.
    std::optional<RaycastHit> Cast(Vec3 from, Vec3 to, float radius, const Filter& accepts);

private:
    btDbvt _tree;
    std::unordered_map<int, Shape*> _byId;
    std::vector<Shape*> _changed;
    std::vector<Shape*> _found;
    btAlignedObjectArray<const btDbvtNode*> _stack;
};

}  // namespace engine::bullet
