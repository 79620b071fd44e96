
/*
 * Photographs models and sprites onto contact sheets, and saves the sounds. Each exhibit becomes a
 * portrait, the portraits fill the tiles of a page, and the page is stepped for a frame, shot and
 * taken down before the next is built. Each sheet ends in one printed line with its number of
 * items.
 */
#include "content/screens/kit/Pieces.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/core/Startup.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/gallery/Sheets.h"
#include "playtest/gallery/SoundFiles.h"

namespace playtest {
using namespace engine;
namespace {

constexpr PixelSize PageSize{1920, 1080};
constexpr float CaptionHeight = 24;  ///< canvas units

struct Portrait {
    TexturePtr picture;
    size_t triangles = 0;
};

size_t CountTriangles(Object& object) {
    size_t count = 0;
    if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>(); renderer && renderer->GetMesh()) {
        // Three indices make a triangle, so a slot of 36 adds 12.
        for (const auto& indices : renderer->GetMesh()->slots) count += indices.size() / 3;
    }
    // Asks for the child's own flag, because the stage above the model may be inactive. A child
    // that is switched off is left out with all that hangs below it.
    for (const Ref<Object>& child : object.Children()) count += child->IsActiveSelf() ? CountTriangles(*child) : 0;
    return count;
}

/// Builds the exhibit even when nothing is drawn, so that a broken model is reported either way.
Portrait Photograph(Session& session, const Exhibit& exhibit, PixelSize size) {
    // A sprite needs no stage, and its count stays 0, which keeps the triangles out of its
    // caption.
    if (!exhibit.sprite.empty()) return {Resources<const Texture>::Load(exhibit.sprite)};
    // The stage is active only for an exhibit that acts; a still model is photographed without
    // taking part in a frame.
    Object& stage = Object::Create("Stage").SetActive(bool(exhibit.act));
    Object& model = Instantiate(exhibit.caption, exhibit.build, {.parent = stage});
    if (exhibit.act) {
        session.Step();
        exhibit.act(model);
        // A part of a frame counts as a whole one: at 60 fps, 0.5 s takes 30 steps and 0.51 s
        // takes 31.
        for (int frame = 0; frame < exhibit.seconds * session.options.fps; ++frame) session.Step();
    }
    ModelShot shot = exhibit.shot;
    shot.size = size;
    Portrait portrait{PhotographModel(model, shot), CountTriangles(model)};
    stage.SetActive(false).Destroy();
    return portrait;
}

Object& LayOutPage(Session& session, const Sheet& sheet, std::span<const Exhibit> exhibits) {
    const Vec2 tile(1.f / sheet.columns, 1.f / sheet.rows);
    Object& page = content::Screen("Contact sheet");
    content::Picture(page, {.color = Rgb(0x2a3442)});
    for (int i = 0; i < std::ssize(exhibits); ++i) {
        // Rows are filled from the top, while anchors count from the bottom. With 4 columns and 3
        // rows, exhibit 0 lands in column 0 of row 2, and exhibit 5 in column 1 of row 1.
        const Vec2 corner = Vec2(i % sheet.columns, sheet.rows - 1 - i / sheet.columns) * tile;
        Object& cell = content::Group(page, {.anchor = {corner, corner + tile}, .size = Vec2(-4)});
        const auto [picture, triangles] = Photograph(session, exhibits[i], Vec2(PageSize) * tile);
        content::Picture(cell, {.color = Rgb(0x566579)});
        // Shorter by the caption's height and raised by half of it, the picture keeps its top edge
        // and leaves the caption free below.
        content::Picture(cell, {.at = {0, CaptionHeight / 2}, .size = {0, -CaptionHeight}})._texture = picture;
        content::Text(cell, {.anchor = {{0, 0}, {1, 0}, {0.5f, 0}},
                             .size = {0, CaptionHeight},
                             .text = exhibits[i].caption + (triangles > 0 ? fmt::format(" ({} tri)", triangles) : ""),
                             .fontSize = 15});
    }
    return page;
}

void MakeSheet(Session& session, const Sheet& sheet) {
    const std::vector<Exhibit> exhibits = sheet.exhibits();
    const size_t perPage = sheet.columns * sheet.rows;
    for (size_t first = 0; first < exhibits.size(); first += perPage) {
        // The last page takes what is left: 30 exhibits at 12 to a page make pages of 12, 12 and
        // 6, numbered from 1.
        const size_t count = std::min(perPage, exhibits.size() - first);
        Object& page = LayOutPage(session, sheet, std::span(exhibits).subspan(first, count));
        session.Step();
        session.Shot(fmt::format("{}-{}", sheet.name, first / perPage + 1));
        // Taken away before the next page is built, so that no shot shows two pages.
        page.SetActive(false).Destroy();
    }
    Print({{"sheet", sheet.name}, {"items", exhibits.size()}});
}

}  // namespace

bool Gallery(const Options& options, const Arguments& arguments) {
    // The session keeps its options constant, so the page size has to be set on a copy beforehand.
    Options pageSized = options;
    pageSized.size = PageSize;
    Session session(pageSized);
    KQ::EnsureGameStarted();

    const std::string wanted = arguments.Text("--sheet");
    // A prefix is enough, so one word can choose several sheets, and the sounds are matched by the
    // same rule.
    const auto isWanted = [&wanted](const Sheet& sheet) { return sheet.name.starts_with(wanted); };
    const bool wantsSounds = std::string_view("sounds").starts_with(wanted);
    if (!wantsSounds && std::ranges::none_of(Sheets(), isWanted)) Fail("no sheet's name starts with \"{}\"", wanted);
    for (const Sheet& sheet : Sheets()) {
        if (isWanted(sheet)) MakeSheet(session, sheet);
    }
    if (wantsSounds)
        Print({{"sheet", "sounds"}, {"items", SaveSounds(options.shots.empty() ? "" : options.shots + "/sounds")}});
    return true;
}

}  // namespace playtest
