/*
 * Builds DXF text for the exchange tests by joining group lines, each a code line followed by a
 * value line. Group is the only writer: Point, the entity builders and Block call it directly or
 * through one another. DrawingText wraps entity and block text into sections, so a test composes
 * entity strings first and passes them in. Numbers come from std::to_string, so 2.5 is written as
 * "2.500000".
 */
#pragma once

#include <string>

// DXF texts for the tests: group code and value, a line each.
namespace quillon::exchange::test {

// Each group is two lines ending in "\n", so concatenated groups form a valid stream with no
// separators added.
inline std::string Group(int code, const std::string& value) {
    return std::to_string(code) + "\n" + value + "\n";
}

// Writes the coordinates under code, code + 10 and code + 20, so 10 gives 10, 20, 30 and 11 gives
// 21, 31 and 41.
inline std::string Point(int code, double x, double y, double z) {
    return Group(code, std::to_string(x)) + Group(code + 10, std::to_string(y)) +
           Group(code + 20, std::to_string(z));
}

inline std::string Line(double x1, double y1, double x2, double y2, const std::string& layer = "0",
                        double z1 = 0, double z2 = 0) {
    return Group(0, "LINE") + Group(8, layer) + Point(10, x1, y1, z1) + Point(11, x2, y2, z2);
}

// Flags 1: closed.
inline std::string LightPolyline(const std::string& points, int flags,
                                 const std::string& layer = "0") {
    std::string text = Group(0, "LWPOLYLINE") + Group(8, layer);
    // The vertex count is the number of ';' characters, so every point, the last included, must
    // end with ';'.
    int count = 0;
    for (char c : points) {
        count += c == ';' ? 1 : 0;
    }
    text += Group(90, std::to_string(count)) + Group(70, std::to_string(flags));
    std::size_t at = 0;
    // Each pass takes x from the cursor to the next ',' and y up to the next ';', then moves past
    // the ';'. For example, "1,2;3,4;" gives two vertices, (1, 2) and (3, 4).
    while (at < points.size()) {
        const std::size_t comma = points.find(',', at);
        const std::size_t end = points.find(';', at);
        text += Group(10, points.substr(at, comma - at)) +
                Group(20, points.substr(comma + 1, end - comma - 1));
        at = end + 1;
    }
    return text;
}

// Flags 8: a 3-D polyline; 1: closed. Vertices "x,y,z;" each.
inline std::string Polyline(const std::string& vertices, int flags,
                            const std::string& layer = "0") {
    // The header has group 66 set to "1" and a zero base point. The VERTEX entities follow, and
    // SEQEND closes the list.
    std::string text = Group(0, "POLYLINE") + Group(8, layer) + Group(66, "1") +
                       Point(10, 0, 0, 0) + Group(70, std::to_string(flags));
    std::size_t at = 0;
    while (at < vertices.size()) {
        const std::size_t first = vertices.find(',', at);
        const std::size_t second = vertices.find(',', first + 1);
        // The ';' is searched for from the vertex start, so each vertex needs exactly two commas
        // before its ';'.
        const std::size_t end = vertices.find(';', at);
        text += Group(0, "VERTEX") + Group(8, layer) + Group(10, vertices.substr(at, first - at)) +
                Group(20, vertices.substr(first + 1, second - first - 1)) +
                Group(30, vertices.substr(second + 1, end - second - 1)) +
                Group(70, (flags & 8) != 0 ? "32" : "0");
        at = end + 1;
    }
    return text + Group(0, "SEQEND") + Group(8, layer);
}

inline std::string Arc(double x, double y, double radius) {
    // The arc is always on layer "0" with angles 0 to 90; only the centre and radius vary.
    return Group(0, "ARC") + Group(8, "0") + Point(10, x, y, 0) +
           Group(40, std::to_string(radius)) + Group(50, "0") + Group(51, "90");
}

inline std::string Insert(const std::string& block, double x, double y, double scale, double angle,
                          const std::string& layer = "0") {
    // One scale value is written to all three scale groups, 41, 42 and 43, so inserts are always
    // uniformly scaled.
    return Group(0, "INSERT") + Group(8, layer) + Group(2, block) + Point(10, x, y, 0) +
           Group(41, std::to_string(scale)) + Group(42, std::to_string(scale)) +
           Group(43, std::to_string(scale)) + Group(50, std::to_string(angle));
}

inline std::string Block(const std::string& name, const std::string& entities) {
    // The block's name goes under both groups 2 and 3, its base point is the origin, and the
    // entities sit between the BLOCK and ENDBLK records.
    return Group(0, "BLOCK") + Group(8, "0") + Group(2, name) + Group(70, "0") +
           Point(10, 0, 0, 0) + Group(3, name) + entities + Group(0, "ENDBLK") + Group(8, "0");
}

// A drawing: its header variables ("$INSUNITS" and value), its blocks and its entities.
inline std::string DrawingText(const std::string& entities, const std::string& blocks = "",
                               int units = -1) {
    std::string text;
    // The default units of -1 leave out the whole HEADER section, which lets a test check a
    // drawing that has no $INSUNITS.
    if (units >= 0) {
        text += Group(0, "SECTION") + Group(2, "HEADER") + Group(9, "$INSUNITS") +
                Group(70, std::to_string(units)) + Group(0, "ENDSEC");
    }
    // An empty blocks string leaves out the BLOCKS section instead of writing an empty one.
    if (!blocks.empty()) {
        text += Group(0, "SECTION") + Group(2, "BLOCKS") + blocks + Group(0, "ENDSEC");
    }
    // The ENTITIES section and the EOF marker are always written, even when entities is empty.
    return text + Group(0, "SECTION") + Group(2, "ENTITIES") + entities + Group(0, "ENDSEC") +
           Group(0, "EOF");
}

}  // namespace quillon::exchange::test
