#pragma once

/// The illustrations that screens load by path. Each is a photograph of the game's own models, taken when it is first
/// drawn.
namespace content {

/// "Ui/Images/ShopIllustrations/" + the id of a pack.
void RegisterShopPictures();
/// "Ui/Images/tutorial-illustration/" + the name of a lesson, "help" or "SpyGirlAssistant".
void RegisterLessonPictures();
/// "Ui/Images/MissionIllustration/" + the id of a mission or a chapter.
void RegisterStoryPictures();

}  // namespace content
