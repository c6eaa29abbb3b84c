#include "preview/element_groups.h"

#include <algorithm>
#include <numeric>

#include "geometry_file/section_judgement.h"
#include "model/record_checks.h"

namespace quillon::preview {
namespace {

// The first element from `from` on that no earlier row has named; `next` links each named
// element past itself, and the links are shortened as they are followed.
int FirstUnnamed(std::vector<int>& next, int from) {
    while (next[static_cast<std::size_t>(from)] != from) {
        int& link = next[static_cast<std::size_t>(from)];
        link = next[static_cast<std::size_t>(link)];
        from = link;
    }
    return from;
}

}  // namespace

std::vector<int> FirstGroupOfElements(const model::ProblemStore& store) {
    const int count = std::max(store.General.ElementCount, 0);
    std::vector<int> group(static_cast<std::size_t>(count) + 1, 0);
    // next[count + 1] stands for "past the last element".
    std::vector<int> next(static_cast<std::size_t>(count) + 2);
    std::iota(next.begin(), next.end(), 0);
    int ordinal = 0;
    geometry_file::ForEachGroupRow(store, [&](int, const model::ElementRecord& row) {
        ++ordinal;
        const int from = std::clamp(row.GroupFrom, 1, count + 1);
        const int to = std::clamp(LastElementOfGroup(row), 0, count);
        for (int e = FirstUnnamed(next, from); e <= to; e = FirstUnnamed(next, e + 1)) {
            group[static_cast<std::size_t>(e)] = ordinal;
            next[static_cast<std::size_t>(e)] = e + 1;
        }
    });
    return group;
}

}  // namespace quillon::preview
