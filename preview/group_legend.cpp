/*
 * Builds the drawing's legend in this order: a coloured entry per element group row, in the order
 * ForEachGroupRow yields them, then a count of rows past the palette, then a note for bars in no
 * group.
 */
#include "preview/group_legend.h"

#include <string>

#include "geometry_file/section_judgement.h"
#include "geometry_file/text_fields.h"
#include "model/number_text.h"
#include "model/record_checks.h"
#include "preview/gap_list.h"
#include "preview/palette.h"

namespace quillon::preview {

std::vector<ui::LegendEntry> GroupLegend(const model::ProblemStore& store, bool anyInNoGroup) {
    std::vector<ui::LegendEntry> legend;
    const std::string unit(geometry_file::TrimmedText(store.Units.Area));
    int ordinal = 0;
    geometry_file::ForEachGroupRow(store, [&](int, const model::ElementRecord& row) {
        // ordinal keeps advancing past the palette so the surplus can be counted. With 8 colours
        // and 11 rows, 3 rows get no entry and more becomes 3.
        if (++ordinal > static_cast<int>(GroupPalette.size())) {
            return;
        }
        std::string text =
            NumberedText("Element", "Elements", row.GroupFrom, LastElementOfGroup(row)) +
            ": area " + model::RealDisplayText(row.Area);
        // The unit was trimmed, so a blank unit field adds nothing after the area.
        if (!unit.empty()) {
            text += " " + unit;
        }
        legend.push_back({GroupColour(ordinal), std::move(text)});
    });
    const int more = ordinal - static_cast<int>(GroupPalette.size());
    if (more > 0) {
        legend.push_back(
            {StructureInk, model::IntegerText(more) + " more groups, in the same colours"});
    }
    if (anyInNoGroup) {
        legend.push_back({NoGroupInk, "In no element group (dashed)"});
    }
    return legend;
}

}  // namespace quillon::preview
