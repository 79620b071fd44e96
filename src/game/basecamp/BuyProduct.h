#pragma once

#include <string>

namespace KQ {

struct ShopPack;

/// The till of the basecamp's shop.
class BuyProduct {
public:
    /// False for a pack that holds anything the catalogue does not know.
    static bool CanGrant(const ShopPack& pack);
    /// Charges the pack, grants it and tells the player. A pack that cannot be granted costs nothing.
    static void GiveProduct(const std::string& idLong, bool paidWithResources);
};

}  // namespace KQ
