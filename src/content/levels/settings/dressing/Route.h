#pragma once

#include <functional>

#include "content/levels/Track.h"
#include "content/levels/settings/Setting.h"

namespace content {

/// The setting's first area for an empty name. An unknown one throws.
const Area& FindArea(const Setting& setting, const std::string& name);

/// A value along the track, straight between evenly spaced samples.
class Contour {
public:
    static constexpr float Step = 8;  ///< metres

    Contour(float fromX, float toX, const std::function<float(float x)>& sample);

    /// Smooth, and nowhere above what it was.
    Contour& SmoothBelow();
    Contour& SmoothAbove();

    float operator()(float x) const;

private:
    Contour& Filter(const std::function<float(std::span<const float>)>& reduce);

    float _fromX;
    std::vector<float> _samples;
};

/// A track as it is seen: with no more points than the eye needs, running on past both ends, and cut into areas.
class Route {
public:
    /// The way through one area.
    struct Leg {
        float fromX;
        float toX;
        const Area* area;
    };

    /// Two areas, and how far the second has taken over.
    struct Blend {
        const Area* from;
        const Area* to;
        float share;
    };

    Route(const Setting& setting, const Track& track);

    const Track& track;
    /// From left to right, without holes. In place of a ramp there is the level bed that it stands on.
    const std::vector<Stretch> beds;
    const std::vector<Stretch> ramps;
    const std::vector<Leg> legs;

    // A smooth corridor round the lane.
    const Contour nearEdge;
    const Contour farEdge;
    const Contour top;  ///< above asides too, and with room for the jump over a gap

    float StartX() const { return beds.front().StartX(); }
    float EndX() const { return beds.back().EndX(); }
    const Stretch& BedAt(float x) const;
    const Area& AreaAt(float x) const;
    const Area& AreaOf(const Stretch& stretch) const { return AreaAt((stretch.StartX() + stretch.EndX()) / 2); }
    /// The lowest bed between two places; a gap counts as the line between its edges.
    float Lowest(float fromX, float toX) const;
};

/// Of a stretch that runs to +x; beyond its ends, as at its ends.
Stretch::Point PointOf(const Stretch& stretch, float x);
/// Areas change over `width` metres round their border.
Route::Blend BlendAt(const std::vector<Route::Leg>& legs, float x, float width);

}  // namespace content
