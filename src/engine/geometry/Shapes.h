#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry/Outline.h"
#include "engine/geometry/Piece.h"

/// The options of MeshBuilder's shapes. Fields always come in the order: place, size, material, fineness.
/// Sizes are whole extents in metres, never half.
namespace engine::shapes {

enum class Ends { Flat, Round, Open };

/// A cylinder, cone, capsule or bent pipe.
struct Tube {
    Vec3 from{0};
    std::vector<Vec3> via;  ///< points that it curves through on its way
    Vec3 to{0};
    float radius = 0.05f;
    std::optional<float> endRadius;  ///< if it tapers; 0 makes a cone
    float bend = 0;  ///< above 0 it runs straight and rounds each corner of `via`, starting this far before it
    Surface material;
    Ends ends = Ends::Flat;
    int sides = 8;
    int steps = 3;  ///< for each curve; 1 leaves corners sharp
};

/// A bar of rectangular section between two points.
struct Beam {
    Vec3 from{0};
    Vec3 to{0};
    Vec2 size{0.1f, 0.1f};  ///< width (along z, or along x if the beam runs along z) and height
    std::optional<Vec2> endSize;
    float bevel = 0;
    Surface material;
};

/// A coil spring.
struct Coil {
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0.04f;
    float wire = 0.008f;  ///< the wire's radius
    int turns = 6;
    Surface material;
};

struct Box {
    Vec3 at{0};  ///< its centre
    Vec3 size{1};
    float bevel = 0;
    Vec2 taper{1, 1};  ///< the top's size as a share of the bottom's, in x and z
    Vec2 lean{0, 0};   ///< metres that the top is shifted, in x and z
    Vec3 turn{0};      ///< Euler angles, about its centre
    Surface material;
};

struct Ellipsoid {
    Vec3 at{0};
    Vec3 size{1};
    Vec3 turn{0};
    Surface material;
    int sides = 10;
    int rings = 0;  ///< from pole to pole; 0 suits `sides`
};

/// Arcs start at +x for the axes y and z, and at +z for the axis x; they turn as AngleAxis does.
struct Torus {
    Vec3 at{0};
    Vec3 axis = AxisZ;
    float radius = 0.5f;         ///< to the middle of its tube
    float thickness = 0.1f;      ///< of its tube, from inner to outer edge
    std::optional<float> width;  ///< of its tube along the axis, if not round
    Vec2 arc{0, 360};
    Surface material;
    int sides = 16;
    int tubeSides = 6;
};

/// A profile turned round an axis: rims, barrels, bottles, domes, mudguards.
struct Lathe {
    Vec3 at{0};
    Vec3 axis = AxisY;
    Outline profile;      ///< (radius, distance along the axis); its ends are joined to the axis
    bool hollow = false;  ///< joins the profile's ends to each other instead, making a ring
    Vec2 arc{0, 360};     ///< as for Torus
    Surface material;
    int sides = 12;
};

/// One cross-section of a Loft.
struct Section {
    Vec3 at{0};
    Vec2 size{0, 0};   ///< width and height as for Beam: (z, y) in a loft along x, (z, x) in one along y; 0 is a tip
    float square = 0;  ///< 0 is an ellipse, 1 a rectangle
    float taper = 0;   ///< towards 1 it narrows at the top (at +x in a loft along y), towards -1 at the bottom
    std::optional<Surface> material;  ///< from here to the next section, if not the loft's
};

/// A skin over cross-sections: tanks, seats, fairings, hulls, car bodies, limbs.
struct Loft {
    std::vector<Section> sections;
    Outline outline;      ///< in place of the ellipse: a section of size 1 by 1, centred
    bool follow = false;  ///< sections turn with the path; otherwise they stay square to its main axis
    Surface material;
    int sides = 12;
    int steps = 1;  ///< above 1 it curves smoothly from section to section
};

/// An outline in the x-y plane, given thickness along z: side panels, brackets, gun bodies, arches.
struct Extrude {
    Vec3 at{0};  ///< where the outline's origin is, halfway through the depth
    Outline outline;
    float depth = 0.1f;
    float bevel = 0;
    Vec3 turn{0};  ///< Euler angles about `at`: (90, 0, 0) lays the outline in x-z, (0, -90, 0) in z-y
    Surface material;
};

/// A skin over loops of points, all equally long: the general form of every solid above.
struct Skin {
    std::vector<std::vector<Vec3>> rings;
    Surface material;
    std::vector<Surface> bands;  ///< if given, one from each ring to the next
    bool capped = true;
    bool closed = false;  ///< the last ring joins the first
};

/// An open sheet: terrain, water, canvas. It faces along cross(v's direction, u's): up if u runs along x and v along z.
struct Grid {
    std::function<Vec3(float u, float v)> point;  ///< u and v run from 0 to 1
    Surface material;
    int columns = 8;  ///< along u
    int rows = 8;
};

}  // namespace engine::shapes
