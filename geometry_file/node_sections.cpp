/*
 * Writes the node sections of the Geometry File into a TextOut: restraint lines, the elastic
 * supports block with its heading, node coordinates, and node topology as ways. Each function
 * walks the node table from 1 up to a last index that LastIndexWithin gives for a count or a
 * section mark. It writes a line only for a node that passes that section's record check, so
 * incomplete records are left out. Fields are padded to the widths in FieldWidths so that columns
 * line up from line to line.
 */
#include <algorithm>
#include <cstddef>

#include "geometry_file/file_sections.h"
#include "model/number_text.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {
namespace {

using model::FileRealChars;
using model::ProblemStore;

// An elastic constant takes a slot of this many characters, trailing blanks included, so that
// the constants of all lines stand in the same columns.
constexpr std::size_t ElasticSlotWidth = 16;

// The columns coordinates start at, counted past the width of the node field.
constexpr int CoordinateOffsets[] = {5, 21, 37};

}  // namespace

void AppendRestraints(TextOut& out, const ProblemStore& store, const FieldWidths& widths) {
    const int dofCount = DofCount(store.General);
    const int last = LastIndexWithin(store.General.NodeCount, store.NodeTable);
    // Only nodes that model::Restrained reports as restrained are written, and each line names the
    // same node as both first and last of its range.
    for (int i = 1; i <= last; ++i) {
        if (!model::Restrained(store.NodeTable[i], dofCount)) {
            continue;
        }
        const auto& restraint = store.NodeTable[i].Restraint;
        const auto dofEnd = restraint.begin() + dofCount;
        // A line can hold a range of nodes; each node gets its own.
        out << IntegerField{i, widths.Node} << "  " << IntegerField{i, widths.Node};
        for (auto flag = restraint.begin(); flag != dofEnd; ++flag) {
            // The first flag follows three blanks and each later one follows two, and every flag
            // is one character wide.
            out << (flag == restraint.begin() ? "   " : "  ") << IntegerField{*flag, 1};
        }
        out.EndLine();
    }
}

void AppendElasticSupports(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                           const FileTexts& texts) {
    const int dofCount = DofCount(store.General);
    const int last = LastIndexWithin(store.General.NodeCount, store.NodeTable);
    const auto supported = [&store, dofCount](int i) {
        return model::HasElasticSupport(store.NodeTable[i], dofCount);
    };
    // The same test picks the lines and decides between the keyword and "None", so the two
    // always agree.
    bool any = false;
    // This loop stops at the first supported node, because it only decides the heading; the loop
    // below writes the lines.
    for (int i = 1; i <= last && !any; ++i) {
        any = supported(i);
    }
    out.Line(any ? texts.ElasticSupports : texts.ElasticSupportsNone);
    for (int i = 1; i <= last; ++i) {
        if (!supported(i)) {
            continue;
        }
        const auto& constants = store.NodeTable[i].ElasticConstant;
        out << IntegerField{i, widths.Node} << "   ";
        for (auto k = constants.begin(); k != constants.begin() + dofCount; ++k) {
            const model::NumberChars slot = FileRealChars(*k);
            out << slot;
            // A constant of 9 characters is followed by 7 blanks, and one of 16 or more gets none,
            // so a longer constant pushes the later columns to the right.
            out.Blanks(ElasticSlotWidth - std::min(slot.size(), ElasticSlotWidth));
        }
        out.EndLine();
    }
}

void AppendCoordinates(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                       const FileTexts& texts) {
    out.Line(texts.NodeCoordinates);
    const int dofCount = DofCount(store.General);
    // With fewer than 3 degrees of freedom per node only x and y are written, and with 3 the z
    // coordinate is written too.
    const int written = dofCount < 3 ? 2 : 3;
    const int last = LastIndexWithin(store.CoordinatesMark, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        const model::NodeRecord& node = store.NodeTable[i];
        if (!CoordinatesComplete(node, dofCount)) {
            continue;
        }
        out << IntegerField{i, widths.Node};
        for (int axis = 0; axis < written; ++axis) {
            // With widths.Node of 4, the three axes are aligned to columns 9, 25 and 41.
            out.PadToColumn(widths.Node + CoordinateOffsets[axis]);
            out << FileRealChars(node.Coordinate[static_cast<std::size_t>(axis)]);
        }
        out.EndLine();
    }
}

void AppendNodeTopology(TextOut& out, const ProblemStore& store, const FieldWidths& widths,
                        const FileTexts& texts) {
    out.Line(texts.NodeTopology);
    const int ways = WaysWalked(store.General);
    const int last = LastIndexWithin(store.NodeTopologyMark, store.NodeTable);
    for (int i = 1; i <= last; ++i) {
        const std::span<const model::Way> held = store.NodeTable.Ways(i);
        // A node whose ways fail WaysValid against the element count is skipped entirely rather
        // than written in part.
        if (!WaysValid(held, ways, store.General.ElementCount)) {
            continue;
        }
        out << IntegerField{i, widths.Node};
        for (int k = 0; k < ways; ++k) {
            const model::Way& way = held[static_cast<std::size_t>(k)];
            // Each way writes its left element and then its right element, each padded to
            // widths.Element.
            out << (k == 0 ? "   " : "  ") << IntegerField{way.LeftElement, widths.Element} << "  "
                << IntegerField{way.RightElement, widths.Element};
        }
        out.EndLine();
    }
}

}  // namespace quillon::geometry_file
