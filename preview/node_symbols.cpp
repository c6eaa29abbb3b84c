/*
 * Adds a node's symbols to a drawing, and gives a bound on how many that can be so room can be
 * reserved ahead. The dot and number label come first. Support symbols follow from the restraint
 * flags, then springs from the elastic constants, all over the first dofCount directions.
 */
#include "preview/node_symbols.h"

#include <cstddef>

#include "model/number_text.h"
#include "model/record_checks.h"
#include "preview/palette.h"

namespace quillon::preview {
namespace {

// Unit vector along direction 0, 1 or 2; any other value gives the zero vector.
ui::Point Axis(int direction) {
    return {direction == 0 ? 1.0 : 0.0, direction == 1 ? 1.0 : 0.0, direction == 2 ? 1.0 : 0.0};
}

}  // namespace

void AddNodeSymbols(ui::Drawing& picture, int number, const model::NodeRecord& node, int dofCount,
                    const ui::Point& at) {
    picture.Symbols.push_back(
        {.At = at, .Kind = ui::SymbolKind::Node, .Direction = {}, .Ink = StructureInk});
    picture.Labels.push_back({.At = at, .Text = model::IntegerText(number), .Ink = StructureInk});
    const auto fixed = [&node](int k) { return node.Restraint[static_cast<std::size_t>(k)] != 0; };
    // Supports are drawn only when Restrained holds. Inside, a single pin replaces the rollers
    // only when every one of the dofCount directions is fixed.
    if (Restrained(node, dofCount)) {
        bool allFixed = true;
        for (int k = 0; k < dofCount; ++k) {
            allFixed = allFixed && fixed(k);
        }
        if (allFixed) {
            picture.Symbols.push_back(
                {.At = at, .Kind = ui::SymbolKind::Pin, .Direction = {}, .Ink = StructureInk});
        }
        // Each free direction gets a roller along its axis: with dofCount 2 and only direction 0
        // fixed, one roller is drawn along Y.
        for (int k = 0; k < dofCount && !allFixed; ++k) {
            if (!fixed(k)) {
                picture.Symbols.push_back({.At = at,
                                           .Kind = ui::SymbolKind::Roller,
                                           .Direction = Axis(k),
                                           .Ink = StructureInk});
            }
        }
    }
    for (int k = 0; k < dofCount; ++k) {
        if (node.ElasticConstant[static_cast<std::size_t>(k)] != 0) {
            picture.Symbols.push_back({.At = at,
                                       .Kind = ui::SymbolKind::Spring,
                                       .Direction = Axis(k),
                                       .Ink = StructureInk});
        }
    }
}

std::size_t SymbolsAtMost(const model::NodeRecord& node, int dofCount) {
    // Counting dofCount for a restrained node covers both the one pin and up to dofCount rollers,
    // so the bound holds either way. Labels are not counted here.
    std::size_t symbols = 1 + (Restrained(node, dofCount) ? static_cast<std::size_t>(dofCount) : 0);
    for (int k = 0; k < dofCount; ++k) {
        symbols += node.ElasticConstant[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
    }
    return symbols;
}

void AddGapRing(ui::Drawing& picture, const ui::Point& at) {
    picture.Symbols.push_back(
        {.At = at, .Kind = ui::SymbolKind::Gap, .Direction = {}, .Ink = GapInk});
}

}  // namespace quillon::preview
