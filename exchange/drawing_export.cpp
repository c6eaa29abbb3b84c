/*
 * Writes a structure drawing as DXF text: a header with the format version and, where it has a
 * code, the length unit; then a layer table; then one LINE per bar and one TEXT per node number;
 * and EOF last. DxfText wraps the text sink and writes each group code and its value on lines of
 * their own. The sections go out in this fixed order, and Finish tells whether the sink took every
 * piece.
 */
#include "exchange/drawing_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

#include "exchange/drawing_box.h"
#include "exchange/drawing_import.h"
#include "geometry_file/text_out.h"

namespace quillon::exchange {
namespace {

constexpr std::string_view NodeLayer = "NODES";
constexpr std::string_view NoGroupLayer = "NO_GROUP";
// The numbers are this part of the drawing's extent high, so that they scale with it.
constexpr double TextFraction = 0.01;

// Group 0 means no group, so its bars go on NO_GROUP, while group 7 goes on GROUP_7.
std::string LayerOf(int group) {
    return group == 0 ? std::string(NoGroupLayer) : "GROUP_" + std::to_string(group);
}

class DxfText {
  public:
    explicit DxfText(const geometry_file::TextSink& sink) : out_(sink) {}

    void Pair(int code, std::string_view value) {
        out_ << geometry_file::IntegerField{code} << "\n" << value << "\n";
    }
    // The shortest text that reads back as the same double.
    void Number(int code, double value) {
        // Thirty-two characters hold the shortest form of any double. to_chars returns the end
        // pointer, so the length written is ptr minus the buffer's start.
        char digits[32];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
        Pair(code, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }
    // Group codes for X, Y and Z step by ten: a first code of 10 gives 10, 20 and 30, and 11 gives
    // 11, 21 and 31 for a line's end.
    void Point(int firstCode, const DrawingPoint& p) {
        for (std::size_t c = 0; c < 3; ++c) {
            Number(firstCode + 10 * static_cast<int>(c), p[c]);
        }
    }
    bool Finish() { return out_.Finish(); }

  private:
    geometry_file::TextOut out_;
};

// The diagonal of the box around every point drawn.
double Extent(const StructureDrawing& drawing) {
    DrawingBox box;
    for (const DrawnBar& bar : drawing.Bars) {
        box.Add(bar.Start);
        box.Add(bar.End);
    }
    for (const DrawnNode& node : drawing.Nodes) {
        box.Add(node.At);
    }
    return box.Diagonal();
}

void WriteHeader(DxfText& dxf, const StructureDrawing& drawing) {
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "HEADER");
    dxf.Pair(9, "$ACADVER");
    dxf.Pair(1, "AC1009");
    // InsUnitsOf gives 0 for a unit without a code, and $INSUNITS is then left out.
    if (const int units = InsUnitsOf(drawing.LengthUnit); units != 0) {
        dxf.Pair(9, "$INSUNITS");
        dxf.Pair(70, std::to_string(units));
    }
    dxf.Pair(0, "ENDSEC");
}

void WriteLayers(DxfText& dxf, const StructureDrawing& drawing) {
    std::set<int> groups;
    for (const DrawnBar& bar : drawing.Bars) {
        groups.insert(bar.Group);
    }
    // Layer 0 and NODES are always listed, even when the drawing has no nodes. The count written
    // below is therefore the number of distinct groups plus two, with the set giving each group
    // one layer in rising order.
    std::vector<std::string> layers{"0", std::string(NodeLayer)};
    for (const int group : groups) {
        layers.push_back(LayerOf(group));
    }
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "TABLES");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "LAYER");
    dxf.Pair(70, std::to_string(layers.size()));
    for (const std::string& layer : layers) {
        dxf.Pair(0, "LAYER");
        dxf.Pair(2, layer);
        dxf.Pair(70, "0");
        dxf.Pair(62, "7");
        dxf.Pair(6, "CONTINUOUS");
    }
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "ENDSEC");
}

void WriteEntities(DxfText& dxf, const StructureDrawing& drawing) {
    const double extent = Extent(drawing);
    // An empty drawing, or one whose points all coincide, has extent 0, and a height of 1 keeps
    // the text height above zero. Example: an extent of 500 gives a height of 5.
    const double textHeight = extent > 0 ? TextFraction * extent : 1;
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "ENTITIES");
    for (const DrawnBar& bar : drawing.Bars) {
        dxf.Pair(0, "LINE");
        dxf.Pair(8, LayerOf(bar.Group));
        dxf.Point(10, bar.Start);
        dxf.Point(11, bar.End);
    }
    for (const DrawnNode& node : drawing.Nodes) {
        dxf.Pair(0, "TEXT");
        dxf.Pair(8, NodeLayer);
        dxf.Point(10, node.At);
        dxf.Number(40, textHeight);
        dxf.Pair(1, std::to_string(node.Number));
    }
    dxf.Pair(0, "ENDSEC");
}

}  // namespace

bool WriteDrawingText(const StructureDrawing& drawing, const geometry_file::TextSink& sink) {
    DxfText dxf(sink);
    WriteHeader(dxf, drawing);
    WriteLayers(dxf, drawing);
    WriteEntities(dxf, drawing);
    dxf.Pair(0, "EOF");
    return dxf.Finish();
}

std::string DrawingText(const StructureDrawing& drawing) {
    return geometry_file::WholeContent([&drawing](const geometry_file::TextSink& sink) {
        return WriteDrawingText(drawing, sink);
    });
}

}  // namespace quillon::exchange
