#pragma once

#include "content/models/figure/Anatomy.h"
#include "engine/geometry/MeshBuilder.h"

namespace content {

// A figure's three material slots.
inline constexpr engine::Surface BareSkin{engine::White, 0};
constexpr engine::Surface Cloth(std::uint32_t rgb) {
    return {engine::Rgb(rgb), 1};
}
/// Leather, plastic, metal.
constexpr engine::Surface Glossy(std::uint32_t rgb) {
    return {engine::Rgb(rgb), 2};
}

/// Shapes and dresses a figure, one mesh for each bone. Everything is given where it is on the figure at rest
/// (Anatomy.h), and only for the trunk and the right limbs: the left ones are their mirror images.
/// Angles go round a bone, from 0 at the front through 90 on the outside to 180 at the back.
class Tailor {
public:
    /// A stretch of a bone's covering, from where the last one ended.
    struct Layer {
        engine::Surface material;
        float ease = 0;  ///< metres that it stands off the body
        float upTo = 2;  ///< a height; the default is the rest of the way
    };

    /// A piece sewn on, which follows the body.
    struct Panel {
        engine::Vec2 heights;
        engine::Vec2 angles;
        std::optional<engine::Vec2> topAngles;  ///< if it widens, narrows or slants on its way up
        engine::Surface material;
        float lift = 0.004f;  ///< more for one that lies on another
    };

    explicit Tailor(Gender gender) : _gender(gender), _joints(JointsOf(gender)) {}

    Gender GetGender() const { return _gender; }
    engine::Vec3 Joint(engine::Bone bone) const { return _joints[bone]; }
    /// For whatever else goes on that bone.
    engine::MeshBuilder& operator[](engine::Bone bone) { return _meshes[bone]; }

    /// Makes that part of the body, in layers from the bottom up. Once for each bone, before anything is put on it.
    engine::Piece& Cover(engine::Bone bone, std::vector<Layer> layers);
    engine::Piece& Sew(engine::Bone bone, const Panel& panel);
    /// A pocket, pouch or guard: a rounded box that sits on the covering. Its size is across, up and outwards.
    engine::Piece& Pad(engine::Bone bone, float y, float angle, engine::Vec3 size, engine::Surface material);
    /// A point on the covering.
    engine::Vec3 On(engine::Bone bone, float y, float angle, float lift = 0) const;

    void Hands(engine::Surface material = BareSkin);
    void Shoes(engine::Surface upper, engine::Surface sole, float bulk = 1);
    /// A ring round the neck, `height` tall: collars and scarves.
    engine::Piece& Collar(engine::Surface material, float height = 0.035f, float thickness = 0.025f);

    /// Each mesh with its bone's joint at the origin.
    engine::PerBone<engine::MeshPtr> Finish() const;

private:
    engine::Vec3 Around(engine::Bone bone, float y, float angle, float ease) const;
    /// `from`, the heights between at which the bone's shape turns, and `to`.
    std::vector<float> Levels(engine::Bone bone, float from, float to) const;

    Gender _gender;
    engine::PerBone<engine::Vec3> _joints;
    engine::PerBone<engine::MeshBuilder> _meshes;
    engine::PerBone<std::vector<Layer>> _layers;
};

}  // namespace content
