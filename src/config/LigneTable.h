#pragma once
// Bounds-checked row access for the rules tables. A row outside its table is a caller's error: a
// debug build stops on the assertion, a release build gets no row and the getter answers a blank.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostra {

template <class T>
const T* LigneTable(const std::vector<T>& table, int32_t index) {
    const bool dedans = index >= 0 && static_cast<size_t>(index) < table.size();
    assert(dedans && "row outside its rules table");
    return dedans ? &table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace ostra
