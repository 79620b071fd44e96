/*
 * Builds the dossier window for a mission or chapter: a header with number and title, a picture,
 * the story text and a pager. AddBrief adds the panel component to the window first, because
 * AddHeader, the picture, the story and AddPaging each store their labels, image or buttons in its
 * fields. No texts for number, title or story are set here, only the places where they go. The
 * arrows call back into the panel, which turns the pages itself.
 */
#include "content/screens/common/Brief.h"

#include <algorithm>

#include "content/screens/kit/Kit.h"
#include "game/run/MissionBriefPanel.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

constexpr float HeaderHeight = 11 * Gap;
constexpr float PictureHeight = 21 * Gap;  ///< at least; a taller dossier gives its picture what the text does not need
constexpr float StoryHeight = 19 * Gap;    ///< room for five lines, or more that shrink a little

void AddHeader(Object& window, KQ::MissionBriefPanel& brief) {
    // Keeps the two text lines clear of the badge. They are narrower than the header by Indent and
    // shifted right by half of it, so the whole inset falls on the left and their right edge stays
    // at the header's.
    constexpr float Indent = TouchSize + Padding;
    Object& header =
        Group(window, {.name = "Header", .anchor = TopEdge, .at = {0, -Gap}, .size = {-2 * Margin, HeaderHeight}});
    Object& badge = Panel(header, {.name = "Badge", .anchor = Left, .size = Vec2(TouchSize), .look = PanelLook::Card});
    brief._missionNumberTf = Text(badge, {.name = "Number", .style = Figure, .fontSize = 36, .color = Amber});
    Text(header, {.anchor = Across,
                  .at = {Indent / 2, 23},
                  .size = {-Indent, 20},
                  .textKey = "ui_briefing",
                  .style = Tag,
                  .align = Align::Left,
                  .color = Cyan});
    brief._popupMissionBriefTitleTf = Text(header, {.name = "Title",
                                                    .anchor = Across,
                                                    .at = {Indent / 2, -11},
                                                    .size = {-Indent, 46},
                                                    .style = Title,
                                                    .align = Align::Left});
}

void AddPaging(Object& window, KQ::MissionBriefPanel& brief) {
    Object& row = Group(
        window, {.name = "Paging", .anchor = BottomRight, .at = {-Margin, Gap}, .size = {3 * TouchSize, TouchSize}});
    // Both arrows differ only in these arguments; `way` is the step handed to NextPage, -1 for
    // back and 1 for on. The listener holds a Ref to the panel, since it runs long after AddPaging
    // has returned.
    const auto arrow = [&](const char* name, Anchor anchor, const char* icon, Key key, int way) -> Object& {
        engine::Button& button =
            Button(row, {.name = name, .anchor = anchor, .look = ButtonLook::Bare, .icon = icon, .key = key},
                   [panel = Ref(brief), way] { panel->NextPage(way); });
        // The icon exists because a button with an icon, no text and no size of its own is built
        // as icon only. The Bare look would otherwise leave it in Ink.
        button._icon->_color = Cyan;
        return button.Owner();
    };
    brief._previousPageGo = arrow("PreviousPage", Left, "chevron-left", Key::Left, -1);
    brief._nextPageGo = arrow("NextPage", Right, "chevron-right", Key::Right, 1);
    brief._pageStateTf = Text(row, {.name = "Page", .anchor = Centre, .style = Figure, .fontSize = 22, .color = Muted});
}

}  // namespace

Image& Illustration(Object& parent, const GroupOptions& place, const std::string& icon) {
    Object& frame = Panel(parent, {place.name, place.anchor, place.at, place.size, PanelLook::Well});
    Icon(frame, {.name = "Glow", .size = Vec2(160), .icon = "glow", .color = Cyan.WithAlpha(0.2f)});
    Icon(frame, {.size = Vec2(88), .icon = icon, .color = Cyan.WithAlpha(0.4f)});
    // Made after the two icons, so that it covers them once it is enabled.
    Image& picture = Picture(frame, {.size = Vec2(-Gap), .scaling = Image::Scaling::Cover});
    // Whoever sets a picture must enable the image too; until then the glow and the icon show
    // through.
    picture.SetEnabled(false);
    return picture;
}

KQ::MissionBriefPanel& AddBrief(Object& parent, const GroupOptions& place) {
    constexpr float PictureTop = Gap + HeaderHeight;
    constexpr float Below = TouchSize;
    // What is left of the window's height once the header, the story and the paging row have their
    // share. A small window, or a height of zero or less in `place`, yields less than
    // PictureHeight, and the minimum holds.
    const float picture = std::max(PictureHeight, place.size.y - PictureTop - Padding - StoryHeight - Below);
    const float above = PictureTop + picture + Padding;
    Object& window = Panel(parent, {place.name, place.anchor, place.at, place.size});
    auto& brief = window.Add<KQ::MissionBriefPanel>();
    brief._popupMissionBrief = window.SetActive(false);
    AddHeader(window, brief);
    brief._illustration =
        Illustration(window, {"Illustration", TopEdge, {0, -PictureTop}, {-2 * Margin, picture}}, "dossier");
    // The text is inset by `above` at the top and `Below` at the bottom. Its centre moves by half
    // their difference: with 300 above and 60 below, it sits 120 under the window's middle and is
    // 360 shorter than the window.
    brief._popupMissionBriefTf = Text(window, {.name = "Story",
                                               .at = {0, (Below - above) / 2},
                                               .size = {-2 * Margin, -above - Below},
                                               .fontSize = 23,
                                               .align = Align::Left,
                                               .verticalAlign = VerticalAlign::Top});
    Text(window, {.name = "Stamp",
                  .anchor = BottomLeft,
                  .at = {Margin, Margin + 4},
                  .textKey = "TopSecretAlert",
                  .style = Tag,
                  .color = Red.WithAlpha(0.8f)});
    AddPaging(window, brief);
    return brief;
}

}  // namespace content
