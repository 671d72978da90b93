// Lookups in the animation clip's tables of scripted frames: constexpr arrays of rows that each
// carry the `frame` they belong to.
#pragma once

#include <algorithm>

namespace game {

/// The row of `table` scripted on `frame`, or nullptr.
template <class Table> auto rowOnFrame(const Table& table, int frame) -> decltype(&table[0]) {
    const auto it =
        std::find_if(table.begin(), table.end(), [frame](const auto& row) { return row.frame == frame; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace game
