/*
 * Builds the report of a drawing import: a heading with the path, then one line per fact, each
 * joined by Line from the language's pieces with the figures between them. Dropped lines, unread
 * entities and layers are reported only when there is something to tell.
 */
#include "app/drawing_message.h"

#include <cassert>
#include <span>

#include "app/messages.h"
#include "model/number_text.h"

namespace quillon::app {

namespace {

// A message line: its pieces in the language with the values between them, one fewer.
std::string Line(std::string_view languageCode, std::span<const BilingualText> pieces,
                 std::span<const std::string> values) {
    // Pieces and values alternate starting and ending with a piece: two values with three pieces
    // give piece 0, value 0, piece 1, value 1, piece 2.
    assert(pieces.size() == values.size() + 1);
    std::string line(pieces[0].In(languageCode));
    for (std::size_t i = 0; i < values.size(); ++i) {
        line += values[i];
        line += pieces[i + 1].In(languageCode);
    }
    return line;
}

}  // namespace

std::string ImportedDrawingMessage(std::string_view languageCode, const std::string& path,
                                   const exchange::DrawnStructure& structure) {
    using model::IntegerText;
    std::string message = std::string(ImportedDrawing.In(languageCode)) + path;
    const auto add = [&](std::span<const BilingualText> pieces,
                         std::initializer_list<std::string> values) {
        message += "\n";
        message += Line(languageCode, pieces, std::span(values.begin(), values.size()));
    };
    add(NodesAndElements, {IntegerText(static_cast<int>(structure.Nodes.size())),
                           IntegerText(static_cast<int>(structure.Elements.size()))});
    // Either count being nonzero shows the line with both counts, a zero included.
    if (structure.ZeroLength > 0 || structure.Duplicates > 0) {
        add(LinesDropped, {IntegerText(structure.ZeroLength), IntegerText(structure.Duplicates)});
    }
    if (structure.NotRead > 0) {
        add(EntitiesNotRead, {IntegerText(structure.NotRead)});
    }
    // A single layer gets no lines of its own; with several, each names its first and last
    // element.
    if (structure.Layers.size() > 1) {
        int named = 0;
        for (const exchange::LayerRange& layer : structure.Layers) {
            // After MostLayersNamed layers a lone "..." stands for the rest: were it 3, five
            // layers give three lines and "...", while exactly three give no "...".
            if (named++ == MostLayersNamed) {
                message += "\n...";
                break;
            }
            add(LayerElements, {layer.Name, IntegerText(layer.First), IntegerText(layer.Last)});
        }
    }
    return message;
}

}  // namespace quillon::app
