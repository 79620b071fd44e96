/*
 * Draws the motocross bikes from one recipe, with a Style for what differs between them.
 * CrossBikes pairs each catalogue id with Cross and a Style, and Cross fills the draft's
 * assemblies: running gear and engine first, then shrouds, tail and front, then the exhaust. The
 * bodywork shares one stretch value, so tank sides, tail and front fender grow sharper together.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    FrameKind frame = FrameKind::Cradle;
    Surface frameMetal = Gunmetal;
    Surface anodised = Gold;  ///< fork tubes and engine covers
    Surface rims = Alloy;
    Surface seat = Vinyl;
    bool twoStroke = false;
    // Used at full length for the shroud tips and the tail, at 0.6 for the shrouds' lower corner
    // and at half for the front fender.
    float kick = 0;  ///< metres that the tail and the shrouds are drawn out
    // Handed on to Handlebar as it is; empty for a bike that names no colour.
    std::optional<Surface> handGuards;
};

void Shrouds(Draft& draft, const Style& style) {
    const Flank flank{{0.1f, 0.9f, 0.15f}, {0.13f, 0}};
    // A kick of 0.11 moves the tip from 0.55 to 0.66 and the chin from 0.68 down to 0.614, so the
    // shroud gets longer and deeper at once.
    const float tip = 0.55f + style.kick, chin = 0.68f - style.kick * 0.6f;
    Hull(draft.body, {.stations = {{0.47f, 0.94f, 1.03f, 0.1f},
                                   {0.35f, 0.8f, 1.07f, 0.25f},
                                   {0.15f, 0.78f, 1.01f, 0.25f},
                                   {-0.1f, 0.78f, 0.92f, 0.2f}},
                      .material = Plastic,
                      .sides = 8});
    // The cap lies just over the tank's crest, which is 1.07 high at the same x. Move it along
    // with that section.
    FillerCap(draft, {0.35f, 1.075f});
    draft.body.Box({.at = {0.35f, 0.79f, 0}, .size = {0.05f, 0.22f, 0.29f}, .material = Soot});  // the radiators
    Panel(draft.body, flank,
          {{tip, 0.98f},
           {0.32f, 1.04f},
           {0.08f, 0.95f},
           {-0.2f, 0.89f},
           {-0.14f, 0.8f},
           {0.1f, 0.8f},
           {0.27f, chin},
           {0.37f, chin + 0.03f},
           {0.41f, 0.85f}});
    // The front corner is tied to `tip`, which keeps the stripe 0.07 behind the panel's point at
    // any kick.
    Decal(draft.body, flank, {{tip - 0.07f, 0.965f}, {0.31f, 0.98f}, {-0.1f, 0.85f}, {0.3f, 0.915f}});
    Decal(draft.body, flank, {{0.37f, 0.89f}, {0.19f, 0.85f}, {0.29f, 0.76f}, {0.345f, 0.77f}}, Plastic);
}

void Tail(Draft& draft, const Style& style) {
    const Flank flank{{-0.4f, 0.9f, 0.14f}, {0.02f, -0.12f}};
    // The height of the tail's end. A kick of 0.11 lifts it from 1.07 to 1.18, and the last two
    // sections and the lamp follow; the saddle and the side panels stay put.
    const float tip = 1.07f + style.kick;
    Saddle(draft,
           {{0.29f, 1.02f, 1.06f, 0.1f},
            {0.1f, 0.92f, 1.01f, 0.19f},
            {-0.2f, 0.87f, 0.965f, 0.23f},
            {-0.55f, 0.9f, 0.99f, 0.21f},
            {-0.76f, 0.96f, 1.02f, 0.13f}},
           style.seat);
    Hull(draft.tail, {.stations = {{-0.25f, 0.76f, 0.9f, 0.2f},
                                   {-0.68f, 0.88f, 0.985f, 0.24f},
                                   {-0.92f, tip - 0.09f, tip - 0.03f, 0.2f},
                                   {-1.17f, tip, tip + 0.015f, 0.1f}},
                      .taper = 0.3f,
                      .sides = 8});
    Panel(draft.tail, flank,
          {{-0.19f, 0.89f},
           {-0.6f, 0.93f},
           {-0.86f, 0.985f},
           {-0.68f, 0.82f},
           {-0.42f, 0.71f},
           {-0.27f, 0.7f},
           {-0.15f, 0.79f}},
          Trim);
    Decals(draft.tail, flank, {{-0.27f, 0.86f}, {-0.34f, 0.87f}, {-0.44f, 0.76f}, {-0.37f, 0.75f}}, 2, {-0.11f, 0.025f},
           Body);
    // At x -1.02 the tail runs from about tip - 0.054 to tip - 0.012, so this height puts the lamp
    // within its end.
    TailLamp(draft, {-1.02f, tip - 0.048f}, 0.08f);
}

void Front(Draft& draft, const Style& style) {
    Hull(draft.cockpit, {.stations = {{0.43f, 0.76f, 0.79f, 0.12f},
                                      {0.56f, 0.87f, 0.93f, 0.15f},
                                      {0.78f, 0.9f, 0.975f, 0.19f},
                                      {1, 0.91f, 0.96f, 0.17f},
                                      {1.17f + style.kick * 0.5f, 0.885f, 0.9f, 0.08f}},
                         .taper = 0.4f,
                         .sides = 8});
    Block(draft.cockpit, {{0.55f, 1, 0.105f}, {-0.15f, 0.12f}},
          {{0.66f, 0.95f}, {0.615f, 1.07f}, {0.52f, 1.19f}, {0.5f, 1.13f}, {0.57f, 0.95f}}, Trim, 0.015f);
    SquareLamp(draft.cockpit, {0.622f, 1.02f, 0}, {0.035f, 0.1f}, 20);
    Handlebar(draft, {.pad = Body, .handGuards = style.handGuards});
    Fork(draft, {.tubes = style.anodised, .guards = Trim});
}

/// Tall and lean, with a flat seat and fenders high above knobbly tyres.
void Cross(Draft& draft, const Style& style) {
    BikeWheels(draft, {.metal = style.rims});
    Frame(draft, style.frame, style.frameMetal);
    SwingArm(draft, Alloy);
    Shock(draft.chassis, {-0.24f, 0.8f, 0}, {-0.36f, 0.44f, 0}, Crimson);
    Pegs(draft);
    Engine(draft, Cylinders::Single, style.anodised);
    Shrouds(draft, style);
    Tail(draft, style);
    Front(draft, style);

    // Where pipe and silencer meet. Both branches pass the same point to both calls, so that no
    // gap opens when it is moved.
    const Vec3 joint(-0.5f, 0.72f, -0.18f);
    // A two-stroke gets an expansion chamber and one slim silencer. The others get a high pipe and
    // a thicker silencer, mirrored to the far side as well.
    if (style.twoStroke) {
        ExpansionChamber(draft, joint);
        Silencer(draft, joint, {-0.92f, 0.86f, -0.17f}, 0.045f);
    } else {
        HighPipe(draft, joint);
        Silencer(draft, joint, {-1.03f, 0.9f, -0.17f}, 0.062f, style.frameMetal).MirrorZ();
    }
}

}  // namespace

// Fields left out keep the defaults of Style, so the first bike differs from them only in its
// exhaust. The ids must match the catalogue's, as the model is found by them.
std::vector<Design> CrossBikes() {
    return {
        {"bike_1_cross", Cross, {.twoStroke = true}},
        {"bike_2_cross",
         Cross,
         {.frame = FrameKind::Spars,
          .frameMetal = Alloy,
          .anodised = Bronze,
          .rims = Gold,
          .seat = Rgb(0xb52a26),
          .kick = 0.05f,
          .handGuards = Trim}},
        {"bike_3_cross",
         Cross,
         {.frame = FrameKind::Trellis,
          .frameMetal = Chrome,
          .anodised = Crimson,
          .rims = Gunmetal,
          .seat = Body.Shaded(0.5f),
          .kick = 0.11f,
          .handGuards = Body}},
    };
}

}  // namespace content::vehicle
