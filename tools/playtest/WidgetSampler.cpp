/*
 * Builds one screen that shows the kit's widgets side by side: controls in the left panel, texts
 * in the right, counters at the top, cards at the bottom, pads in the lower corners, and a popup.
 * The pieces are samples with fixed values; the only actions given to them switch the popup on and
 * off. The popup has to exist before the controls are filled in, because the Open button holds on
 * to it.
 */
#include "playtest/WidgetSampler.h"

#include "content/screens/kit/Kit.h"

namespace playtest {
namespace {

using namespace content;
using namespace theme;
using engine::Align;
using engine::Key;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float ColumnWidth = 296;

Object& Page(Object& screen, const engine::Anchor& corner) {
    // Turns the corner's pivot into a direction towards the middle of the screen: a pivot of (0,
    // 1) gives (1, -1), which moves the panel right and down by one margin.
    const Vec2 inwards = (0.5f - corner.pivot) * 2.f;
    // The padding is added on both sides, so the column inside keeps the full ColumnWidth.
    Object& panel = Panel(screen, {.anchor = corner, .at = inwards * Margin, .size = {ColumnWidth + 2 * Padding, 528}});
    return Column(panel, {.padding = Vec2(Padding)});
}

void AddControls(Object& page, Ref<Object> popup) {
    Button(page, {.anchor = Across, .look = ButtonLook::Main, .icon = "play", .text = "Open", .key = Key::Enter},
           [popup] { popup->SetActive(true); });
    // Made non-interactable right after it is built, so that this state of a main button can be
    // seen beside the live one above.
    Button(page, {.anchor = Across, .look = ButtonLook::Main, .icon = "lock", .text = "Déverrouillée"})._interactable =
        false;
    Object& icons = Row(page, {.anchor = Across, .size = {0, TouchSize}, .spacing = 13});
    for (const char* icon : {"settings", "home", "restart"}) Button(icons, {.icon = icon});
    Button(icons, {.look = ButtonLook::Danger, .icon = "exit"});
    Dropdown(page,
             {.anchor = Across, .size = {0, TouchSize}, .options = {"English", "French", "Spanish", "Portuguese"}});
    Slider(page, {.anchor = Across, .size = {0, TouchSize}, .steps = 4, .value = 3});

    Object& switches = Row(page, {.anchor = Across, .size = {0, TouchSize}});
    Toggle(switches, {.on = true});
    Toggle(switches, {.name = "Off"});
    engine::Image& ring = Icon(switches, {.size = Vec2(40), .icon = "ring", .color = Amber});
    // Fills the ring to 70 % of its turn, to show an icon used as a round gauge.
    ring._fillDirection = engine::FillDirection::Clockwise;
    ring._fillAmount = 0.7f;
    Spinner(switches, {.size = Vec2(40)});

    // The preview reaches 0.8 while the bar's own value is 0.55, so a quarter of the width lies
    // between the two.
    BarPreview(Bar(page, {.anchor = Right, .size = {260, 22}, .value = 0.55f, .segments = 10, .icon = "speed"}), Green)
        ._fillAmount = 0.8f;
    Bar(page, {.anchor = Right, .size = {260, 22}, .color = Amber, .value = 0.3f, .icon = "fuel"});
}

void AddTexts(Object& page) {
    // The first text has angle brackets that belong to no tag, a size that is not a number, and a
    // tag left open at its end. The others mix a named font, nested sizes and colours, line
    // breaks, sprites and accented capitals.
    for (const char* text : {
             "<b><<#8FABC3>MI</color>ssions></b> <i>AVATAR</i> <size=big> <b",
             "<font=spyagency3_2cond SDF><size=24><b>Stark Motor "
             "Gen3</b></size></font><br><size=20><#ffcc00>VELOCIDADE</color></size>",
             "OBTENEZ DES RÉCOMPENSES SUPPLÉMENTAIRES<br><size=36><#FEFB5F>250</color><sprite=0> "
             "<#06E6FE>5</color><sprite=3>",
             "¡Nueva misión… <sprite=1><sprite=2><sprite=4><sprite=5><sprite=6>",
         }) {
        Text(page, {.anchor = Across, .text = text});
    }
    Text(page,
         {.anchor = Across, .size = {0, 56}, .text = "<#ffea00><size=45><b>NIVEAU 12 TERMINÉ !</b></size></color>"});
    Object& paper = Panel(page, {.anchor = Fill, .look = PanelLook::Paper});
    // A line height of 0 before the break keeps the right-aligned bonus level with its
    // left-aligned label; 1em then restores the spacing for the next pair.
    Text(paper, {.size = Vec2(-Margin),
                 .text = "<align=left><b>Frame GT</b> <size=20>Level 1</size></align><br>"
                         "<align=left><size=16>Tilt "
                         "Ground</size><line-height=0><br><align=right><#128200>+12%</color><line-height=1em><br>"
                         "<align=left><size=16>Tilt "
                         "Air</size><line-height=0><br><align=right><#128200>+8%</color><line-height=1em>",
                 .color = Night});
}

void AddLists(Object& screen) {
    Object& counters = Column(screen, {.anchor = Top, .at = {0, -Margin}, .size = {144, 0}});
    Counter(counters, {.icon = "coin", .text = "12 480"});
    Counter(counters, {.icon = "clock", .text = "01:24"});

    // The width is 608 less than the screen's, which leaves 304 on either side, where AddPads puts
    // its buttons. Ten cards of 120 need 1200 or more, and the row scrolls where there is less
    // room.
    Object& cards =
        ScrollRow(screen, {.anchor = BottomEdge, .at = {0, Margin}, .size = {-608, 128}, .padding = {0, Gap}});
    for (const std::string icon :
         {"engine", "wheel", "frame", "spring", "exhaust", "tank", "paint", "helmet", "weapon", "backpack"}) {
        // Naming the card after its icon gives each one a name of its own, by which a Player can
        // find it. The icon and the label are then hung on the button's object.
        Object& card = Button(cards, {.name = icon, .size = {120, 112}, .look = ButtonLook::Card}).Owner();
        Icon(card, {.at = {0, 12}, .size = Vec2(56), .icon = icon});
        Text(card, {.anchor = BottomEdge, .size = {0, 36}, .text = icon, .style = Tag, .color = Cyan});
        // Every card gets a mark, and all but one are switched off, so both states are on show.
        SelectionMark(card).SetActive(icon == "wheel");
    }
}

void AddPads(Object& screen) {
    HoldButton(screen, {.anchor = BottomLeft, .at = Vec2(Margin), .icon = "lean-back", .key = Key::Left});
    HoldButton(screen, {.anchor = BottomLeft, .at = {160, Margin}, .icon = "lean-forward", .key = Key::Right});
    // Offsets from a right-hand corner are negative to lead into the screen, mirroring the two
    // pads on the left.
    HoldButton(screen, {.anchor = BottomRight, .at = {-160, Margin}, .icon = "fire", .color = Red, .key = Key::Space});
    HoldButton(screen,
               {.anchor = BottomRight, .at = {-Margin, Margin}, .icon = "throttle", .color = Amber, .key = Key::Up});
}

Object& AddPopup(Object& screen) {
    // The popup does not exist yet when its close action has to be handed over, so the action
    // keeps the screen and looks the popup up by name when it runs. It hides the popup without
    // destroying it, and Open can bring it back.
    const auto close = [screen = Ref(screen)] { screen->FindChild("Popup")->SetActive(false); };
    const PopupParts popup = Popup(screen, {.icon = "dossier", .title = "Mission brief"}, close);
    Object& grid = Grid(popup.body, {.anchor = LeftEdge, .size = {200, 0}, .cell = Vec2(96)});
    for (const char* icon : {"flag", "trophy", "skull", "map"}) {
        Icon(Panel(grid, {.anchor = Fill, .look = PanelLook::Well}), {.size = Vec2(52), .icon = icon, .color = Cyan});
    }
    Text(popup.body, {.anchor = RightEdge,
                      .size = {368, 0},
                      .text = "Reach the depot before dawn, hack the <b><#ffcc00>three terminals</color></b> and leave "
                              "by the roof. Nobody must see you.",
                      .align = Align::Left});
    Button(popup.footer, {.text = "Later"}, close);
    Button(popup.footer, {.look = ButtonLook::Main, .icon = "check", .text = "Accept", .key = Key::Enter}, close);
    return popup.root;
}

}  // namespace

Object& WidgetSampler() {
    Object& screen = Screen("Sampler");
    Object& controls = Page(screen, TopLeft);
    AddTexts(Page(screen, TopRight));
    AddLists(screen);
    AddPads(screen);
    // The left panel was made first but is filled last, as its Open button needs the popup that
    // AddPopup returns.
    AddControls(controls, AddPopup(screen));
    return screen;
}

}  // namespace playtest
