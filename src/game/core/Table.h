#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "engine/scene/Log.h"

namespace KQ {

/// Rows by id, in the order they were inserted.
template <class Row>
using Table = tsl::ordered_map<std::string, Row>;

template <class Row>
std::vector<std::string> KeysOf(const Table<Row>& table) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys;
}

/// The row under `key` in any map. A missing one throws, naming it as a `what`.
template <class Map, class Key>
auto& Lookup(Map& table, const Key& key, const char* what) {
    if (!table.contains(key)) engine::Fail("there is no {} \"{}\"", what, key);
    return table.at(key);
}

}  // namespace KQ
