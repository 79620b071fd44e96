#pragma once

#include <vector>

#include "game/catalogue/Records.h"
#include "game/core/Table.h"

/// The words that the catalogue's tables are written in.
namespace KQ {

/// A menu threshold that no mission of the campaign reaches.
inline constexpr int Never = 1000;

inline Price Coins(float amount) {
    return {amount, "coin"};
}
inline Price Gems(float amount) {
    return {amount, "gem"};
}
inline Price Keys(float amount) {
    return {amount, "key"};
}
inline const Price Video{1, "video"};

/// A new record under its id, which must be new too.
template <class Record>
Record& AddRow(Table<Record>& table, const std::string& id) {
    if (table.contains(id)) engine::Fail("the catalogue has two rows \"{}\"", id);
    Record& record = table[id];
    record.m_ref = id;
    return record;
}

template <class Stats>
std::vector<float> NonZeroValues(const Stats& stats) {
    std::vector<float> values;
    for (const auto field : Stats::Fields) {
        if (stats.*field != 0) values.push_back(stats.*field);
    }
    return values;
}

}  // namespace KQ
