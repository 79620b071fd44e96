#pragma once

/// The screens that the local forms of the outside services show, as templates.
namespace content {

void RegisterVideoReel();
void RegisterLeaderboardScreen();

}  // namespace content
