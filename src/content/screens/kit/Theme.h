#pragma once

#include "engine/geometry/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextStyle.h"

namespace content {

// Anchors that pin a corner, the middle of an edge or the centre.
inline constexpr engine::Anchor TopLeft = engine::Anchor::At(0, 1);
inline constexpr engine::Anchor Top = engine::Anchor::At(0.5f, 1);
inline constexpr engine::Anchor TopRight = engine::Anchor::At(1, 1);
inline constexpr engine::Anchor Left = engine::Anchor::At(0, 0.5f);
inline constexpr engine::Anchor Centre = engine::Anchor::At(0.5f, 0.5f);
inline constexpr engine::Anchor Right = engine::Anchor::At(1, 0.5f);
inline constexpr engine::Anchor BottomLeft = engine::Anchor::At(0, 0);
inline constexpr engine::Anchor Bottom = engine::Anchor::At(0.5f, 0);
inline constexpr engine::Anchor BottomRight = engine::Anchor::At(1, 0);

// Anchors that stretch. Along a stretched axis `size` is added to the parent's, so -32 leaves 16 free at either end.
inline constexpr engine::Anchor Fill{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr engine::Anchor TopEdge{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr engine::Anchor BottomEdge{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr engine::Anchor LeftEdge{{0, 0}, {0, 1}, {0, 0.5f}};
inline constexpr engine::Anchor RightEdge{{1, 0}, {1, 1}, {1, 0.5f}};
inline constexpr engine::Anchor Across{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};

/// The look of a spy's dossier: navy glass with cut corners, cyan lines, and amber for the one thing to press.
namespace theme {

inline constexpr engine::Color Night = engine::Rgb(0x060d1a);  ///< backdrops, and writing on amber
inline constexpr engine::Color Navy = engine::Rgb(0x0e1f38);
inline constexpr engine::Color Steel = engine::Rgb(0x24466e);
inline constexpr engine::Color Cyan = engine::Rgb(0x3fdcff);   ///< lines, objectives
inline constexpr engine::Color Amber = engine::Rgb(0xffb11f);  ///< the main action
inline constexpr engine::Color Gold = engine::Rgb(0xffd75a);   ///< pickups, stars
inline constexpr engine::Color Red = engine::Rgb(0xff4a3d);    ///< danger
inline constexpr engine::Color Green = engine::Rgb(0x5fe08a);
inline constexpr engine::Color Ink = engine::Rgb(0xeaf5ff);    ///< writing
inline constexpr engine::Color Muted = engine::Rgb(0x8fabc3);  ///< writing that matters less
inline constexpr engine::Color Paper = engine::Rgb(0xdfe8ee);  ///< behind texts whose markup is black or dark green

// Every distance is a multiple of Gap.
inline constexpr float Gap = 8;
inline constexpr float Padding = 2 * Gap;    ///< inside a panel
inline constexpr float Margin = 3 * Gap;     ///< from the edge of the screen
inline constexpr float TouchSize = 8 * Gap;  ///< nothing to press is smaller

inline constexpr engine::TextStyle Display{.size = 64, .face = engine::Typeface::Title, .bold = true};
inline constexpr engine::TextStyle Title{
    .size = 32, .face = engine::Typeface::Title, .bold = true, .capitals = true, .tracking = 0.04f};
inline constexpr engine::TextStyle Heading{
    .size = 24, .face = engine::Typeface::Title, .bold = true, .capitals = true, .tracking = 0.04f};
inline constexpr engine::TextStyle Figure{.size = 28, .face = engine::Typeface::Title, .bold = true};  ///< counters
inline constexpr engine::TextStyle Body{.size = 24};
inline constexpr engine::TextStyle Small{.size = 18};
inline constexpr engine::TextStyle Tag{
    .size = 15, .face = engine::Typeface::Title, .bold = true, .capitals = true, .tracking = 0.12f};

// The order of canvases.
inline constexpr int HudOrder = 0;
inline constexpr int MenuOrder = 10;
inline constexpr int PopupOrder = 20;
inline constexpr int ListOrder = 30;  ///< an open dropdown
inline constexpr int LoadingOrder = 40;

}  // namespace theme
}  // namespace content
