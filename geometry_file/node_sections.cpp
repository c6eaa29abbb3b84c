#include <algorithm>
#include <cstddef>

#include "geometry_file/file_sections.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {
namespace {

using model::FileRealText;
using model::IntegerText;
using model::ProblemStore;

// An elastic constant takes a slot of this many characters, trailing blanks included, so that
// the constants of all lines stand in the same columns.
constexpr std::size_t ElasticSlotWidth = 16;

// The columns coordinates start at, counted past the width of the node field.
constexpr int CoordinateOffsets[] = {5, 21, 37};

}  // namespace

void AppendRestraints(std::string& text, const ProblemStore& store, const FieldWidths& widths) {
    const int dofCount = DofCount(store.General);
    const int last = LastIndexWithin(store.General.NodeCount, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        if (!model::Restrained(store.NodeTable[i], dofCount)) {
            continue;
        }
        const auto& restraint = store.NodeTable[i].Restraint;
        const auto dofEnd = restraint.begin() + dofCount;
        // A line can hold a range of nodes; each node gets its own.
        std::string line = IntegerText(i, widths.Node) + "  " + IntegerText(i, widths.Node);
        for (auto flag = restraint.begin(); flag != dofEnd; ++flag) {
            line += flag == restraint.begin() ? "   " : "  ";
            line += IntegerText(*flag, 1);
        }
        AppendLine(text, line);
    }
}

void AppendElasticSupports(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                           const FileTexts& texts) {
    // The lines decide between the keyword and "None", so the two always agree.
    std::string lines;
    const int dofCount = DofCount(store.General);
    const int last = LastIndexWithin(store.General.NodeCount, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        if (!model::HasElasticSupport(store.NodeTable[i], dofCount)) {
            continue;
        }
        const auto& constants = store.NodeTable[i].ElasticConstant;
        std::string line = IntegerText(i, widths.Node) + "   ";
        for (auto k = constants.begin(); k != constants.begin() + dofCount; ++k) {
            std::string slot = FileRealText(*k);
            slot.resize(std::max(slot.size(), ElasticSlotWidth), ' ');
            line += slot;
        }
        AppendLine(lines, line);
    }
    AppendLine(text, lines.empty() ? texts.ElasticSupportsNone : texts.ElasticSupports);
    text += lines;
}

void AppendCoordinates(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts) {
    AppendLine(text, texts.NodeCoordinates);
    const int dofCount = DofCount(store.General);
    const int written = dofCount < 3 ? 2 : 3;
    const int last = LastIndexWithin(store.CoordinatesMark, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        const model::NodeRecord& node = store.NodeTable[i];
        if (!CoordinatesComplete(node, dofCount)) {
            continue;
        }
        std::string line = IntegerText(i, widths.Node);
        for (int axis = 0; axis < written; ++axis) {
            PadToColumn(line, widths.Node + CoordinateOffsets[axis]);
            line += FileRealText(node.Coordinate[static_cast<std::size_t>(axis)]);
        }
        AppendLine(text, line);
    }
}

void AppendNodeTopology(std::string& text, const ProblemStore& store, const FieldWidths& widths,
                        const FileTexts& texts) {
    AppendLine(text, texts.NodeTopology);
    const int ways = WaysWalked(store.General);
    const int last = LastIndexWithin(store.NodeTopologyMark, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        const std::span<const model::Way> held = store.NodeTable.Ways(i);
        if (!WaysValid(held, ways, store.General.ElementCount)) {
            continue;
        }
        std::string line = IntegerText(i, widths.Node);
        for (int k = 0; k < ways; ++k) {
            const model::Way& way = held[static_cast<std::size_t>(k)];
            line += k == 0 ? "   " : "  ";
            line += IntegerText(way.LeftElement, widths.Element) + "  " +
                    IntegerText(way.RightElement, widths.Element);
        }
        AppendLine(text, line);
    }
}

}  // namespace quillon::geometry_file
