// Lookups in the animation clip's tables of scripted frames: constexpr arrays of rows that each
// carry the `frame` they belong to.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace game {

/// The row of `table` scripted on `frame`, or nullptr.
template <class Table> auto rowOnFrame(const Table& table, int frame) -> decltype(&table[0]) {
    const auto it =
        std::find_if(table.begin(), table.end(), [frame](const auto& row) { return row.frame == frame; });
    return it == table.end() ? nullptr : &*it;
}

/// Whether `frame` is one of `frames`: a table's column of frames, or a braced list of them.
template <class Frames> constexpr bool isOneOf(int frame, const Frames& frames) {
    return std::find(std::begin(frames), std::end(frames), frame) != std::end(frames);
}
constexpr bool isOneOf(int frame, std::initializer_list<int> frames) {
    return isOneOf<std::initializer_list<int>>(frame, frames);
}

} // namespace game
