#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/scene/Log.h"

namespace KQ {

/// Rows by id, in the order they were inserted.
template <class Row>
using Table = tsl::ordered_map<std::string, Row>;

/// The row under `key` in any map. A missing one throws, naming it as a `what`.
template <class Map, class Key>
auto& Lookup(Map& table, const Key& key, const char* what) {
    if (!table.contains(key)) engine::Fail("there is no {} \"{}\"", what, key);
    return table.at(key);
}

}  // namespace KQ
