/*
 * Registers the templates for the cards in the item lists: three list buttons that differ in width
 * and caption room, and one paint button. Each builder turns the template's root into a pressable
 * card, hangs pictures and labels under it, and stores them in the fields of a KQ component on the
 * same root. The paint button wires its click here, while the list buttons get no handler.
 */
#include "content/screens/basecamp/ItemScreenParts.h"
#include "engine/scene/Templates.h"
#include "game/basecamp/ButtonItemSelection.h"
#include "game/basecamp/ButtonPaintSelection.h"

namespace content {
using namespace engine;
using namespace theme;

namespace {

/// Makes the root of a template a card to press.
engine::Button& MakeCard(Object& card, Vec2 size) {
    card.Add<Rect>(Centre, size);
    Plate& plate = card.Add<Plate>();
    plate._corners = {12, 0, 12, 0};
    plate._from = Rgb(0x27496f);
    plate._to = Rgb(0x11243e);
    plate._lineColor = Cyan.WithAlpha(0.28f);
    return card.Add<engine::Button>();
}

/// `captionHeight` is what the picture leaves free below it.
void BuildListButton(Object& card, float width, float captionHeight) {
    MakeCard(card, {width, StripHeight});
    auto& button = card.Add<KQ::ButtonItemSelection>();
    button._cg = card.Add<CanvasGroup>();
    // Raising the picture by half of what it is shortened by keeps its top edge in place: a
    // caption height of 20 moves it up 10 and takes 20 off its height, all of it at the bottom.
    const PictureOptions picture{.at = {0, captionHeight / 2}, .size = {-Gap, -Gap - captionHeight}};

    button._accents = {
        Picture(card, {.sprite = "glow", .color = Cyan.WithAlpha(0.4f), .scaling = Image::Scaling::Stretch})};
    button._illustrationImg = Picture(card, picture);
    button._tf =
        Text(card,
             {.anchor = BottomEdge, .at = {0, 4}, .size = {-Padding, 22}, .style = Tag, .fontSize = 13, .color = Cyan});
    button._tf->_wraps = false;
    // Appended, because the assignment above sets the whole list.
    button._accents.push_back(button._tf);

    Object& lock = Group(card, {.name = "Lock"});
    button._lock = lock;
    // Takes the same placement as the illustration, so that the silhouette falls exactly on it.
    button._silhouetteImg = Picture(lock, picture);
    button._silhouetteImg->_color = Night.WithAlpha(0.8f);
    Icon(lock, {.anchor = TopRight, .at = {-6, -6}, .size = Vec2(22), .icon = "lock", .color = Muted});
    button._tfPrice = Text(lock, {.name = "Price",
                                  .anchor = Across,
                                  .at = {0, Gap},
                                  .size = {-Gap, 32},
                                  .style = Figure,
                                  .fontSize = 24,
                                  .shadow = true});
    button._selectedImage = SelectionMark(card);
}

Plate& Swatch(Object& card, Vec2 at, float diameter) {
    Plate& disc = Group(card, {.name = "Swatch", .anchor = Centre, .at = at, .size = Vec2(diameter)}).Add<Plate>();
    disc._corners = Vec4(diameter);
    disc._round = true;
    disc._to = Rgb(0xb4b4b4);
    disc._lineColor = Ink.WithAlpha(0.7f);
    return disc;
}

void BuildPaintButton(Object& card) {
    auto& paint = card.Add<KQ::ButtonPaintSelection>();
    // The component is added before the card, because the click handler holds a Ref to it.
    MakeCard(card, {88, StripHeight})._onClick.Add([paint = Ref(paint)] { paint->SelectedPaint(); });
    paint._logoImageColorized = Swatch(card, {-4, 16}, 56);
    // Overlaps the large disc at its lower right: that one spans x from -32 to 24, this one from 3
    // to 33.
    paint._selectedImageImg2 = Swatch(card, {18, -4}, 30);
    paint._tf = Text(card, {.anchor = BottomEdge, .at = {0, 4}, .size = {0, 28}, .style = Figure, .fontSize = 20});
    paint._lock =
        Icon(card, {.anchor = BottomLeft, .at = {Gap, Gap}, .size = Vec2(22), .icon = "lock", .color = Red}).Owner();
    paint._selectedImageImg = SelectionMark(card).Get<Plate>();
}

}  // namespace

void RegisterItemButtons() {
    RegisterTemplate("UI/ButtonBike", [](Object& card) { BuildListButton(card, 152, 20); });
    RegisterTemplate("UI/ButtonWeapon", [](Object& card) { BuildListButton(card, 152, 20); });
    RegisterTemplate("UI/ButtonSuit", [](Object& card) { BuildListButton(card, 120, 0); });
    RegisterTemplate("UI/PaintButton", BuildPaintButton);
}

}  // namespace content
