#pragma once

/// The level-design scenes that the catalogue's test missions open.
namespace content {

/// "mapEditor": a start, the track tools, and the board whose buttons run them.
void RegisterMapEditor();
/// "mapWaterTest": a course of open water.
void RegisterWaterTest();

}  // namespace content
