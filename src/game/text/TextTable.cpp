/*
 * Builds the table for one language by running each group's adder in turn, so entries keep the
 * order of the list.
 */
#include "game/text/TextTable.h"

namespace KQ {

TextTable AllTexts(Language language) {
    TextTable table(language);
    for (const auto add : {AddGeneralTexts, AddMissionTexts, AddObjectiveTexts, AddBasecampTexts, AddItemTexts,
                           AddUpgradeTexts, AddShopTexts, AddStoryTexts, AddScreenTexts}) {
        add(table);
    }
    return table;
}

}  // namespace KQ
