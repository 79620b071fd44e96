#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/Math.h"
#include "game/bike/GroundZones.h"

namespace content {

using Ground = KQ::TriggerChangeGroundPhysic::GroundTypesPhysic;

/// What carries the lane.
enum class Support {
    Bank,   ///< solid earth or rock, one with the land
    Block,  ///< something built, with sheer sides: a roof, a wall, containers
    Deck,   ///< a thin slab in the air, on piers or scaffolding
    Ramp,   ///< a wedge of planks or steel that stands on the land
};
inline constexpr std::array SupportNames{"bank", "block", "deck", "ramp"};

/// How the lane is made; each holds until the map changes it.
struct LaneStyle {
    Ground ground = Ground::soil;
    Support support = Support::Bank;
    std::string area;    ///< which of the setting's surroundings; empty is its first
    float width = 4.4f;  ///< metres; whatever is added lies on the far side

    bool operator==(const LaneStyle&) const = default;
};

/// A length of lane in one style. Its surface is on the left of the way its points run: on top, where they run to +x.
struct Stretch {
    static constexpr float DeckThickness = 0.5f;

    struct Point {
        engine::Vec2 at;
        float near;  ///< z of the edge towards the camera
        float far;
    };

    std::vector<Point> points;  ///< at least two, and at most two metres apart
    LaneStyle style;
    float line = 0;      ///< z of the riding line at its end
    bool isGap = false;  ///< there is no lane: the points join the two edges
    float floor = 0;     ///< of a gap: the height of the pit's bottom

    float StartX() const { return points.front().at.x; }
    float EndX() const { return points.back().at.x; }
    /// The unit vector out of the surface at one of its points.
    engine::Vec2 NormalAt(size_t index) const;
};

/// The shape of a level's lane, laid from left to right behind a cursor.
class Track {
public:
    static constexpr float NearMargin = 2.2f;  ///< metres from the riding line to the near edge

    /// Height above the start of a stretch, at so many metres along it.
    using Profile = std::function<float(float x)>;

    LaneStyle style;  ///< of what is laid next

    /// The end of what is laid, on the riding line.
    engine::Vec3 Cursor() const { return _cursor; }
    /// Rise over run at the cursor; 0 after a gap or a step.
    float Gradient() const { return _gradient; }

    Stretch& Lay(float length, const Profile& profile);
    Stretch& LayFlat(float length);
    /// A smooth curve from the present gradient to a given one.
    Stretch& LayCurve(float length, float rise, float endGradient);
    /// The far edge is `rise` above the near one, and the bottom `depth` below the lower of them.
    Stretch& LayGap(float length, float rise, float depth);
    /// Moves the cursor straight up or down, and to another riding line.
    void Step(float rise, float shift = 0);
    /// A deck that is not part of the main line: an upper path, a loop.
    void AddAside(Stretch stretch) { _asides.push_back(std::move(stretch)); }

    /// From left to right, without holes.
    const std::vector<Stretch>& Stretches() const { return _stretches; }
    const std::vector<Stretch>& Asides() const { return _asides; }
    float StartX() const { return _stretches.front().StartX(); }
    float EndX() const { return _cursor.x; }

    // Of the main line; beyond its ends, as at its ends.
    const Stretch& StretchAt(float x) const;
    engine::Vec3 PointAt(float x) const;
    /// Degrees, positive uphill.
    float SlopeAt(float x) const;
    /// The lowest and highest it gets between two places, the bottoms of pits included.
    engine::Vec2 HeightRange(float fromX, float toX) const;

private:
    std::vector<Stretch> _stretches;
    std::vector<Stretch> _asides;
    engine::Vec3 _cursor{0};
    float _gradient = 0;
};

}  // namespace content
