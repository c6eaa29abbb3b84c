/*
 * Builds a text drawing file in memory, pair by pair. DxfWriter appends each group code and its
 * value as two lines to the drawing's text, and the free functions write the header with its layer
 * table and then one entity each. GenerateDrawing walks storeys upward, counting lines, texts and
 * distinct end nodes in the returned GeneratedDrawing. It stops as soon as the requested number of
 * lines is reached, then closes the entities section and the file.
 */
#include "bench/generated_drawing.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillon::bench {
namespace {

constexpr int Columns = 1000;
constexpr double Spacing = 1.5;
constexpr double StoreyHeight = 3.25;
constexpr double OriginX = 1000.25;
constexpr double OriginY = 2000.125;
constexpr int ChordEvery = 10;

class DxfWriter {
  public:
    explicit DxfWriter(std::string& text) : text_(text) {}

    void Pair(std::string_view code, std::string_view value) {
        text_.append(code).append("\n").append(value).append("\n");
    }
    void Number(std::string_view code, double value) {
        char digits[32];
        // to_chars without a format gives the shortest text that reads back to the same double,
        // e.g. 1001.75 for X(1); 32 chars leave room for any double.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Pair(code, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    // Every entity opens with its type, handle, layer and subclass.
    void Entity(std::string_view type, std::string_view layer, std::string_view subclass) {
        Pair("  0", type);
        char digits[16];
        // Handles count up from 0x100 and are written in hexadecimal, so the first entity gets 101
        // and the next 102; no handle repeats within one writer.
        const auto end = std::to_chars(digits, digits + sizeof digits, ++handle_, 16).ptr;
        Pair("  5", std::string_view(digits, static_cast<std::size_t>(end - digits)));
        Pair("100", "AcDbEntity");
        Pair("  8", layer);
        Pair("100", subclass);
    }

  private:
    std::string& text_;
    std::uint64_t handle_ = 0x100;
};

// Column and storey map to plane coordinates: column 2 of storey 1 lies at (1003.25, 2003.375).
double X(int column) {
    return OriginX + Spacing * column;
}
double Y(int storey) {
    return OriginY + StoreyHeight * storey;
}

void BeginSection(DxfWriter& dxf, std::string_view name) {
    dxf.Pair("  0", "SECTION");
    dxf.Pair("  2", name);
}

void Header(DxfWriter& dxf) {
    BeginSection(dxf, "HEADER");
    dxf.Pair("  9", "$ACADVER");
    dxf.Pair("  1", "AC1015");
    dxf.Pair("  9", "$INSUNITS");
    dxf.Pair(" 70", "6");
    dxf.Pair("  0", "ENDSEC");
    BeginSection(dxf, "TABLES");
    dxf.Pair("  0", "TABLE");
    dxf.Pair("  2", "LAYER");
    dxf.Pair(" 70", "4");
    for (const std::string_view layer : {"0", "BEAMS", "COLUMNS", "CHORDS"}) {
        dxf.Pair("  0", "LAYER");
        dxf.Pair("  2", layer);
        dxf.Pair(" 70", "0");
        dxf.Pair(" 62", "7");
        dxf.Pair("  6", "CONTINUOUS");
    }
    dxf.Pair("  0", "ENDTAB");
    dxf.Pair("  0", "ENDSEC");
}

void Line(DxfWriter& dxf, std::string_view layer, double x1, double y1, double x2, double y2) {
    dxf.Entity("LINE", layer, "AcDbLine");
    dxf.Number(" 10", x1);
    dxf.Number(" 20", y1);
    dxf.Number(" 30", 0);
    dxf.Number(" 11", x2);
    dxf.Number(" 21", y2);
    dxf.Number(" 31", 0);
}

void Chord(DxfWriter& dxf, int storey) {
    dxf.Entity("LWPOLYLINE", "CHORDS", "AcDbPolyline");
    // A polyline of Columns vertices stands for Columns-1 segments, which is how GenerateDrawing
    // counts it; unlike Line, it writes no Z.
    dxf.Pair(" 90", std::to_string(Columns));
    dxf.Pair(" 70", "0");
    for (int column = 0; column < Columns; ++column) {
        dxf.Number(" 10", X(column));
        dxf.Number(" 20", Y(storey));
    }
}

void StoreyName(DxfWriter& dxf, int storey) {
    dxf.Entity("TEXT", "0", "AcDbText");
    dxf.Number(" 10", X(0));
    dxf.Number(" 20", Y(storey));
    dxf.Number(" 30", 0);
    dxf.Number(" 40", 0.5);
    dxf.Pair("  1", "Storey " + std::to_string(storey));
}

}  // namespace

GeneratedDrawing GenerateDrawing(int lines) {
    GeneratedDrawing drawing;
    DxfWriter dxf(drawing.Text);
    Header(dxf);
    BeginSection(dxf, "ENTITIES");
    // Which nodes the lines reach, storey by storey.
    std::vector<bool> reached;
    // Node (storey, column) sits at index storey*Columns+column and counts in Nodes only the first
    // time it is reached, so end points shared by beams, chords and columns count once; the vector
    // grows a whole storey past the index, which also covers the storey above when columns reach
    // it.
    const auto reach = [&](int storey, int column) {
        const auto at =
            static_cast<std::size_t>(storey) * Columns + static_cast<std::size_t>(column);
        if (at >= reached.size()) {
            reached.resize(at + Columns, false);
        }
        if (!reached[at]) {
            reached[at] = true;
            ++drawing.Nodes;
        }
    };
    // A request of 0 or less draws no storey, leaving only the header and an empty entities
    // section.
    for (int storey = 0; drawing.Lines < lines; ++storey) {
        StoreyName(dxf, storey);
        ++drawing.Texts;
        // A chord is drawn only when all of its Columns-1 segments fit the budget; otherwise that
        // tenth storey falls back to single beams, which can stop part way. With lines = 2500,
        // storey 0 gets a chord (999) and 1000 columns (1999 lines), and storey 1 gets 501 beams,
        // giving 2 texts and 2000 nodes.
        if (storey % ChordEvery == 0 && drawing.Lines + Columns - 1 <= lines) {
            Chord(dxf, storey);
            for (int column = 0; column < Columns; ++column) {
                reach(storey, column);
            }
            drawing.Lines += Columns - 1;
        } else {
            for (int column = 0; column + 1 < Columns && drawing.Lines < lines; ++column) {
                Line(dxf, "BEAMS", X(column), Y(storey), X(column + 1), Y(storey));
                reach(storey, column);
                reach(storey, column + 1);
                ++drawing.Lines;
            }
        }
        // Columns run up to the next storey even when that storey is never drawn, so its nodes can
        // be reached by columns alone.
        for (int column = 0; column < Columns && drawing.Lines < lines; ++column) {
            Line(dxf, "COLUMNS", X(column), Y(storey), X(column), Y(storey + 1));
            reach(storey, column);
            reach(storey + 1, column);
            ++drawing.Lines;
        }
    }
    dxf.Pair("  0", "ENDSEC");
    dxf.Pair("  0", "EOF");
    return drawing;
}

}  // namespace quillon::bench
