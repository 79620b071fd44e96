/*
 * Picks a price by monetisation model, sets all three prices at once and builds the ids of upgrade
 * rows.
 */
#include "game/catalogue/Records.h"

#include <fmt/core.h>

namespace KQ {

Price PriceColumns::PriceIn(std::string_view model) const {
    if (model == "a") return {m_priceAmount_a, m_priceResource_a};
    if (model == "b") return {m_priceAmount_b, m_priceResource_b};
    return {m_priceAmount_c, m_priceResource_c};
}

// The six values fill the columns by position, so their order here must follow the order of the
// fields in PriceColumns.
void PriceColumns::SetPrices(const Price& a, const Price& b, const Price& c) {
    *this = {a.amount, a.resource, b.amount, b.resource, c.amount, c.resource};
}

std::string UpgradeId(std::string_view itemId, std::string_view part, int level) {
    return fmt::format("upgrade_{}_{}_{}", itemId, part, level);
}

}  // namespace KQ
