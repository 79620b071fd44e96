#pragma once

#include <initializer_list>

#include "content/models/props/Props.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/scene/Random.h"

namespace content {

/// Colours that are the same in every setting.
namespace stock {
inline constexpr engine::Color Timber = engine::Rgb(0x9a7448);
inline constexpr engine::Color Bark = engine::Rgb(0x5d4530);
inline constexpr engine::Color Rust = engine::Rgb(0x8f5236);
inline constexpr engine::Color Soot = engine::Rgb(0x2b2d32);
inline constexpr engine::Color Zinc = engine::Rgb(0xb4bbc0);
inline constexpr engine::Color Chalk = engine::Rgb(0xece8de);
inline constexpr engine::Color Glass = engine::Rgb(0x35495c);
inline constexpr engine::Color Brick = engine::Rgb(0xb0503c);
inline constexpr engine::Color Ochre = engine::Rgb(0xd2a23c);
inline constexpr engine::Color Olive = engine::Rgb(0x606b44);
inline constexpr std::array Freight{engine::Rgb(0x3a78b0), engine::Rgb(0xa8503c), engine::Rgb(0x3f9078),
                                    engine::Rgb(0xc8a048), engine::Rgb(0xb8bcc0)};
}  // namespace stock

/// Rows of windows on the front and both ends of a block.
struct Glazing {
    engine::Vec3 foot{0};  ///< of the block, as for PropDraft::Block
    engine::Vec3 size{1};
    engine::Vec2 pane{1.2f, 1.6f};
    engine::Vec2 pitch{2.6f, 3.2f};
    float sill = 1.2f;  ///< height of the lowest row
    engine::Color glass = stock::Glass;
};

/// A prop in the making: a MeshBuilder with the cheap shapes that props are mostly made of.
/// Hundreds are in view at once, so a small one should stay under 100 triangles and a building under 400.
class PropDraft : public engine::MeshBuilder {
public:
    PropDraft(const Palette& palette, int variant) : palette(palette), variant(variant), _random(variant + 1) {}

    const Palette& palette;
    const int variant;

    /// Differs from variant to variant, and from call to call.
    float Vary(float low, float high) { return _random.Range(low, high); }
    /// The variant's own.
    template <class T>
    T OneOf(std::initializer_list<T> choices) const {
        return choices.begin()[variant % choices.size()];
    }

    /// A box without a bottom, by the middle of that.
    engine::Piece& Block(engine::Vec3 foot, engine::Vec3 size, engine::Surface surface, engine::Vec2 taper = {1, 1});
    /// An upright cylinder, or with a `taper` of 0 a cone.
    engine::Piece& Drum(engine::Vec3 foot, float radius, float height, engine::Surface surface, int sides = 8,
                        float taper = 1);
    /// A three-sided bar, for anything thin.
    engine::Piece& Rod(engine::Vec3 from, engine::Vec3 to, float thickness, engine::Surface surface);
    /// A rectangle that faces -z.
    engine::Piece& Panel(engine::Vec3 center, engine::Vec2 size, engine::Surface surface);
    /// A regular polygon that faces -z.
    engine::Piece& Disc(engine::Vec3 center, float radius, engine::Surface surface, int sides = 10);
    /// A faceted ball: a stone, a crown of leaves.
    engine::Piece& Lump(engine::Vec3 center, engine::Vec3 size, engine::Surface surface, int sides = 6);
    /// A pitched roof whose ridge runs along x.
    engine::Piece& Roof(engine::Vec3 foot, engine::Vec3 size, engine::Surface surface);
    /// An upright, braced mast of four legs.
    engine::Piece& Lattice(engine::Vec3 foot, float height, float footWidth, float topWidth, int bays,
                           engine::Surface surface);
    /// A flat, braced girder that hangs `depth` below the line between two points.
    engine::Piece& Truss(engine::Vec3 from, engine::Vec3 to, float depth, int bays, engine::Surface surface);
    /// Tyres on both sides, at each of `axles` along x.
    void Wheels(std::initializer_list<float> axles, float radius, float width);
    void Windows(const Glazing& glazing);

    /// Adds a lamp if the setting's lamps are on, and gives the surface for its glass either way.
    engine::Surface Lamp(engine::Vec3 at, float halo, float range = 0);
    /// One that is always on.
    engine::Surface Beacon(const PropLamp& lamp);

    /// Shades its foot and lays the snow.
    Prop Finish();

private:
    engine::RandomGenerator _random;
    std::vector<PropLamp> _lamps;
};

/// A line of the catalogue.
struct PropRecipe {
    const char* name;
    void (*build)(PropDraft&);
    int variants = 1;
};

}  // namespace content
