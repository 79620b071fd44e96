/*
 * Generates the table of track elements by looping over families, sizes and softness levels, with
 * a name built from the same values. Several rows may share one name, since different softness or
 * scramble values can point to the same template. The editor's setup appends the rows to its own
 * list, while the template list reduces them to distinct names that have an object.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/tracktools/MapEditor.h"

namespace {

using Words = std::array<const char*, 5>;  ///< the word that ends a name, by softness

// Softness 0 to 4 is the index into these lists. A repeated word, as in BumpWords, gives two
// softness levels the same name and so the same template.
constexpr Words SlopeWords{"verySoft", "soft", "medium", "hard", "veryHard"};
constexpr Words BumpWords{"low", "low", "medium", "high", "veryHigh"};
constexpr Words HoleWords{"low", "low", "medium", "high", "high"};
constexpr Words UWords{"soft", "soft", "medium", "hard", "veryHard"};
constexpr Words DoubleRampWords{"veryLow", "low", "medium", "high", "veryHigh"};

constexpr std::array QuarterSizes{25, 50, 75, 100};

/// The shortest elements are the most broken up.
int ScrambleOfSize(int size) {
    // Sizes 25, 50, 75 and 100 give 3, 2, 1 and 0; the formula suits only these quarter sizes.
    return 3 - (size / 25 - 1);
}

int ScrambleOfStraight(int size) {
    if (size <= 20) return 3;
    if (size <= 40) return 2;
    if (size <= 70) return 1;
    return 0;
}

}  // namespace

std::vector<MapElement> MapElementCatalogue() {
    std::vector<MapElement> rows;
    const auto add = [&rows](std::string name, int size, int scramble, int softness, const char* family) {
        rows.push_back({._name = std::move(name),
                        ._size = size,
                        ._scramble = scramble,
                        ._softness = softness,
                        ._family = family,
                        ._gameObjectExist = true});
    };
    // Sizes of a quarter of a hundred, nested softness then size.
    const auto bySoftnessAndSize = [&](const std::string& stem, const Words& words, const char* family,
                                       const char* suffix = "") {
        // The first rows for "ramp" are ramp_25_verySoft, ramp_50_verySoft and so on; a suffix
        // such as "_curved" follows the softness word.
        for (int softness = 0; softness < 5; ++softness) {
            for (const int size : QuarterSizes)
                add(fmt::format("{}_{}_{}{}", stem, size, words[softness], suffix), size, ScrambleOfSize(size),
                    softness, family);
        }
    };

    for (int size = 20; size <= 100; size += 10) {
        // The name leaves softness out, so each size yields five rows that differ only in
        // _softness.
        for (int softness = 0; softness < 5; ++softness)
            add(fmt::format("straightLine_{}", size), size, ScrambleOfStraight(size), softness, "straightLine");
    }
    bySoftnessAndSize("ramp", SlopeWords, "ramp");
    for (const char* stem : {"simpleBump", "doubleBump", "tripleBump", "quadroBump"})
        bySoftnessAndSize(stem, BumpWords, "bump");
    for (const char* stem : {"simpleHole", "doubleHole", "tripleHole"}) bySoftnessAndSize(stem, HoleWords, "hole");
    for (const char* family : {"decent", "climb"}) {
        bySoftnessAndSize(family, SlopeWords, family);
        bySoftnessAndSize(family, SlopeWords, family, "_curved");
    }
    for (const int size : QuarterSizes) {
        // Nested size then softness, the reverse of bySoftnessAndSize, so the u rows come in a
        // different order.
        for (int softness = 0; softness < 5; ++softness)
            add(fmt::format("u_{}_{}", size, UWords[softness]), size, ScrambleOfSize(size), softness, "u");
    }
    for (const char* family : {"gap", "fall"}) {
        // These rows have size 0, for which ScrambleOfSize would give 4, above its usual 0 to 3;
        // scramble therefore follows softness here.
        constexpr std::array ScrambleBySoftness{0, 3, 2, 1, 0};
        for (int softness = 0; softness < 5; ++softness) {
            add(fmt::format("{}_0_medium", family), 0, ScrambleBySoftness[softness], softness, family);
            rows.back()._gameObjectExist = false;
        }
    }
    bySoftnessAndSize("plateforme", {"medium", "medium", "medium", "medium", "medium"}, "plateforme");
    const auto variants = [&](const char* family, int count) {
        // The variant number also fills _size: loop_3_medium has size 3, which is no length.
        for (int variant = 0; variant < count; ++variant)
            add(fmt::format("{}_{}_medium", family, variant), variant, 0, 0, family);
    };
    variants("loop", 5);
    variants("bascule", 1);
    for (const char* family : {"equilibrumPath", "fallingPath", "wellPath", "doublePath"}) variants(family, 4);
    variants("doubleRamp", 1);
    // Gives each pair of scramble and softness a row: twenty rows over five names, all of size 25.
    for (int scramble = 3; scramble >= 0; --scramble) {
        for (int softness = 0; softness < 5; ++softness)
            add(fmt::format("doubleRamp_25_{}", DoubleRampWords[softness]), 25, scramble, softness, "doubleRamp");
    }
    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) {
        for (const int size : {25, 40, 80}) {
            for (const char* weight : {"light", "medium", "hard"})
                add(fmt::format("jumpChain_{}_{}_{}", letter, size, weight), size, 0, 0, "jumpChain");
        }
    }
    return rows;
}

void MapEditor::Setup() {
    // Appends without clearing, so a second call would repeat each row.
    for (MapElement& row : MapElementCatalogue()) _mapElements.push_back(std::move(row));
}

std::vector<std::string> MapElementTemplateNames() {
    std::vector<std::string> names;
    for (const MapElement& row : MapElementCatalogue()) {
        // Keeps the first occurrence, in catalogue order: the five straightLine_20 rows give one
        // name, and the gap and fall rows give none.
        if (row._gameObjectExist && std::ranges::find(names, row._name) == names.end()) names.push_back(row._name);
    }
    return names;
}
