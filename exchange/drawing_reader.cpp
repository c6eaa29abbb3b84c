/*
 * Reads a DXF text through the dxflib parser into a Drawing of straight lines. A Collector
 * receives the parser's callbacks and records, in file order, what model space and each block
 * hold: line segments, inserts and other entities, with layers numbered as they are first met.
 * Polyline vertices become segments as they arrive, and a pending polyline is finished when any
 * other entity, its sequence, its block or the expansion begins. Once the text is parsed, Expanded
 * first counts what the inserts would draw and refuses more than MostDrawnEntities, then walks
 * model space, expanding each insert through a chain of placements and numbering the layers again
 * by their first drawn line.
 */
#include "exchange/drawing_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <sstream>
#include <unordered_map>

namespace quillon::exchange {

namespace {

// A block entity on this layer, when drawn through an insert, takes the insert's layer instead of
// its own.
constexpr std::string_view InheritingLayer = "0";

// Where a block's entities land: scaled about the block's base point, turned, then moved.
struct Placement {
    DrawingPoint Base{};
    DrawingPoint Scale{1, 1, 1};
    double Cos = 1;
    double Sin = 0;
    DrawingPoint Offset{};

    // Scales about Base, turns about the origin, then moves by Offset; Z is scaled and moved but
    // never turned. Example: Base (1,0,0), Scale 2, a turn of 90 degrees (Cos 0, Sin 1), Offset
    // (10,0,0): point (2,0,0) gives x 2, y 0 and lands at (10,2,0).
    DrawingPoint Apply(const DrawingPoint& p) const {
        const double x = (p[0] - Base[0]) * Scale[0];
        const double y = (p[1] - Base[1]) * Scale[1];
        const double z = (p[2] - Base[2]) * Scale[2];
        return {Offset[0] + x * Cos - y * Sin, Offset[1] + x * Sin + y * Cos, Offset[2] + z};
    }
};

// Whether a point's coordinates are numbers a node may hold.
bool Held(const DrawingPoint& p) {
    // Each coordinate must be finite and no larger in size than the largest float.
    return std::ranges::all_of(p, [](double c) {
        return std::isfinite(c) && std::abs(c) <= std::numeric_limits<float>::max();
    });
}

// The placements of the inserts that draw a block's entity, the outermost first.
using Placements = std::vector<Placement>;

DrawingPoint Placed(const Placements& chain, DrawingPoint point) {
    // The chain is stored outermost first, so it is applied backwards: the innermost block's
    // placement acts first, and each outer one carries the point further out until it reaches
    // model space.
    for (auto placement = chain.rbegin(); placement != chain.rend(); ++placement) {
        point = placement->Apply(point);
    }
    return point;
}

// The next line without its surrounding blanks; the text is used up at its end.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline, the whole rest is the line and the text is left empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::size_t first = line.find_first_not_of(" \t\r");
    // A line of blanks alone, or an empty one, gives an empty view.
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// A DXF text's first group, after comments (code 999), opens a section.
bool BeginsWithSection(std::string_view text) {
    // Each group is a code line followed by a value line; comment groups are skipped until another
    // code is met. Empty text gives an empty code and so false.
    for (;;) {
        const std::string_view code = NextLine(text);
        const std::string_view value = NextLine(text);
        if (code != "999") {
            return code == "0" && value == "SECTION";
        }
        if (text.empty()) {
            return false;
        }
    }
}

struct Segment {
    DrawingPoint Start{};
    DrawingPoint End{};
    int Layer = 0;  // index into the names met
};

struct Insert {
    DL_InsertData Data;
    int Layer = 0;
};

// What model space or a block holds, in file order.
struct Content {
    enum class Kind { Segment, Insert, Other };
    struct Entry {
        Kind What;
        // The position in Segments or Inserts, depending on What; Other entries hold no data and
        // keep 0.
        std::size_t Index;
    };
    std::vector<Entry> Entries;
    std::vector<Segment> Segments;
    std::vector<Insert> Inserts;
};

// The dxflib parser calls its add and set methods while reading; Expanded is meant to be called
// only after the parse has finished.
class Collector : public DL_CreationAdapter {
  public:
    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS") {
            units_ = value;
        }
    }
    void addBlock(const DL_BlockData& data) override {
        EndPolyline();
        // A second block of the same name adds to the first one's content and replaces its base
        // point. The pointer stays valid as more blocks are added, because unordered_map never
        // moves its elements.
        block_ = &blocks_[data.name];
        block_->Base = {data.bpx, data.bpy, data.bpz};
    }
    void endBlock() override {
        EndPolyline();
        block_ = nullptr;
    }
    void endSequence() override { EndPolyline(); }

    void addLine(const DL_LineData& data) override {
        EndPolyline();
        if (Content* content = Target()) {
            AddSegment(*content, {data.x1, data.y1, data.z1}, {data.x2, data.y2, data.z2},
                       LayerIndex());
        }
    }
    void addPolyline(const DL_PolylineData& data) override {
        EndPolyline();
        Content* content = Target();
        if (!content) {
            return;
        }
        // Meshes and polyface meshes are surfaces, not lines.
        if ((data.flags & (16 | 64)) != 0) {
            AddOther();
            return;
        }
        polyline_ = content;
        polylineLayer_ = LayerIndex();
        // Flag bit 1 marks a closed polyline and bit 8 a 3-D one; a 2-D polyline's vertices take
        // its elevation as Z.
        closed_ = (data.flags & 1) != 0;
        threeD_ = (data.flags & 8) != 0;
        elevation_ = data.elevation;
        vertices_ = 0;
    }
    void addVertex(const DL_VertexData& data) override {
        // Vertices of a polyline that was passed over (a mesh, or one in paper space) are dropped.
        if (!polyline_) {
            return;
        }
        const DrawingPoint point{data.x, data.y, threeD_ ? data.z : elevation_};
        // Each vertex after the first adds a segment from the one before it. Example: a closed
        // polyline of 3 vertices gives 2 segments here and a third, from the last back to the
        // first, in EndPolyline.
        if (vertices_ == 0) {
            first_ = point;
        } else {
            AddSegment(*polyline_, last_, point, polylineLayer_);
        }
        last_ = point;
        ++vertices_;
    }
    void addInsert(const DL_InsertData& data) override {
        EndPolyline();
        if (Content* content = Target()) {
            content->Entries.push_back({Content::Kind::Insert, content->Inserts.size()});
            content->Inserts.push_back({data, LayerIndex()});
        }
    }

    // Everything else that is drawn.
    void addPoint(const DL_PointData&) override { AddOther(); }
    void addXLine(const DL_XLineData&) override { AddOther(); }
    void addRay(const DL_RayData&) override { AddOther(); }
    void addArc(const DL_ArcData&) override { AddOther(); }
    void addCircle(const DL_CircleData&) override { AddOther(); }
    void addEllipse(const DL_EllipseData&) override { AddOther(); }
    void addSpline(const DL_SplineData&) override { AddOther(); }
    void addTrace(const DL_TraceData&) override { AddOther(); }
    void add3dFace(const DL_3dFaceData&) override { AddOther(); }
    void addSolid(const DL_SolidData&) override { AddOther(); }
    void addMText(const DL_MTextData&) override { AddOther(); }
    void addText(const DL_TextData&) override { AddOther(); }
    void addArcAlignedText(const DL_ArcAlignedTextData&) override { AddOther(); }
    void addAttribute(const DL_AttributeData&) override { AddOther(); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { AddOther(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { AddOther(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { AddOther(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {
        AddOther();
    }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { AddOther(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {
        AddOther();
    }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { AddOther(); }
    void addLeader(const DL_LeaderData&) override { AddOther(); }
    void addHatch(const DL_HatchData&) override { AddOther(); }
    void addImage(const DL_ImageData&) override { AddOther(); }

    // Model space with every insert expanded, the layers renumbered by their first line; nothing
    // when it draws more than MostDrawnEntities.
    std::optional<Drawing> Expanded() {
        // Finishes a polyline that is still open when the text ends.
        EndPolyline();
        Drawing drawing;
        drawing.Units = units_;
        // Maps each index of names_ to its index in drawing.Layers; -1 means the layer has drawn
        // no line yet.
        shownLayer_.assign(names_.size(), -1);
        std::unordered_map<const Content*, std::int64_t> counted;
        // Counting comes before drawing, so a refused drawing allocates none of its lines.
        if (Count(model_, counted) > MostDrawnEntities) {
            return std::nullopt;
        }
        Placements chain;
        // An inherited layer of -1 means model space entities keep their own layers.
        Draw(model_, chain, -1, drawing);
        return drawing;
    }

  private:
    struct Block : Content {
        DrawingPoint Base{};
    };

    // Where the entity being read goes: the block being defined, or model space; nothing for
    // paper space.
    Content* Target() {
        if (block_) {
            return block_;
        }
        return getAttributes().isInPaperSpace() ? nullptr : &model_;
    }

    int LayerIndex() {
        const auto [at, added] =
            layerIndex_.try_emplace(getAttributes().getLayer(), static_cast<int>(names_.size()));
        if (added) {
            names_.push_back(at->first);
        }
        return at->second;
    }

    void AddSegment(Content& content, const DrawingPoint& start, const DrawingPoint& end,
                    int layer) {
        content.Entries.push_back({Content::Kind::Segment, content.Segments.size()});
        content.Segments.push_back({start, end, layer});
    }

    void AddOther() {
        EndPolyline();
        if (Content* content = Target()) {
            content->Entries.push_back({Content::Kind::Other, 0});
        }
    }

    // A polyline ends where the next entity begins, or its sequence, its block or the text ends.
    void EndPolyline() {
        // The closing segment is added only from 3 vertices up; with 2 it would retrace the one
        // segment already added.
        if (polyline_ && closed_ && vertices_ > 2) {
            AddSegment(*polyline_, last_, first_, polylineLayer_);
        }
        polyline_ = nullptr;
    }

    // Because this is called only for a line that is kept, a layer whose lines are all not read
    // never appears in drawing.Layers.
    int ShownLayer(int layer, int inherited, Drawing& drawing) {
        if (inherited >= 0 && names_[static_cast<std::size_t>(layer)] == InheritingLayer) {
            layer = inherited;
        }
        int& shown = shownLayer_[static_cast<std::size_t>(layer)];
        if (shown < 0) {
            shown = static_cast<int>(drawing.Layers.size());
            drawing.Layers.push_back(names_[static_cast<std::size_t>(layer)]);
        }
        return shown;
    }

    // The block an insert draws; none when it names no block, or one being drawn, which inserts
    // itself, directly or through others, and would never end.
    const Block* Inserted(const Insert& insert) const {
        const auto block = blocks_.find(insert.Data.name);
        // open_ holds the blocks on the current path of Count or Draw; an insert of any of them is
        // refused, which cuts every cycle of blocks.
        if (block == blocks_.end() || std::ranges::find(open_, &block->second) != open_.end()) {
            return nullptr;
        }
        return &block->second;
    }

    // How many entities the content draws, inserts expanded, each block counted once; beyond
    // MostDrawnEntities the count stops, so that blocks doubling each other cost no time.
    std::int64_t Count(const Content& content,
                       std::unordered_map<const Content*, std::int64_t>& counted) {
        // Every entry counts as 1, an insert included, and an insert then adds what its block
        // draws for each copy.
        std::int64_t count = static_cast<std::int64_t>(content.Entries.size());
        for (const Insert& insert : content.Inserts) {
            const Block* block = Inserted(insert);
            if (block == nullptr) {
                continue;
            }
            // The map keeps each block's count, so a block inserted many times is expanded for
            // counting only once.
            auto [at, added] = counted.try_emplace(block, 0);
            if (added) {
                open_.push_back(block);
                at->second = Count(*block, counted);
                open_.pop_back();
            }
            // Columns or rows of 0 or fewer are taken as 1.
            const std::int64_t copies = std::int64_t{std::max(insert.Data.cols, 1)} *
                                        std::int64_t{std::max(insert.Data.rows, 1)};
            // The product is tested by division so that it cannot overflow. Example: 1000 copies
            // of a block that draws 60,000 entities: 60,000 exceeds 50,000,000 / 1000 = 50,000, so
            // the count stops.
            if (copies > MostDrawnEntities || at->second > MostDrawnEntities / copies) {
                return MostDrawnEntities + 1;
            }
            // Capping at MostDrawnEntities + 1 keeps every later sum within the 64-bit range.
            count = std::min(count + copies * at->second, MostDrawnEntities + 1);
        }
        return count;
    }

    void Draw(const Content& content, Placements& chain, int inherited, Drawing& drawing) {
        for (const Content::Entry& entry : content.Entries) {
            switch (entry.What) {
                case Content::Kind::Segment: {
                    const Segment& s = content.Segments[entry.Index];
                    const DrawingPoint start = Placed(chain, s.Start);
                    const DrawingPoint end = Placed(chain, s.End);
                    // A line that leaves the float range once placed is counted as not read, and
                    // its layer is not shown for it.
                    if (!Held(start) || !Held(end)) {
                        ++drawing.NotRead;
                        break;
                    }
                    drawing.Lines.push_back({start, end, ShownLayer(s.Layer, inherited, drawing)});
                    break;
                }
                case Content::Kind::Insert:
                    DrawInsert(content.Inserts[entry.Index], chain, inherited, drawing);
                    break;
                case Content::Kind::Other:
                    ++drawing.NotRead;
                    break;
            }
        }
    }

    void DrawInsert(const Insert& insert, Placements& chain, int inherited, Drawing& drawing) {
        const Block* block = Inserted(insert);
        if (block == nullptr) {
            // An insert of an unknown or recursive block counts as one entity not read.
            ++drawing.NotRead;
            return;
        }
        const DL_InsertData& d = insert.Data;
        const double angle = d.angle * std::numbers::pi / 180;
        Placement inner;
        inner.Base = block->Base;
        // A scale factor of 0 is none given.
        const auto factor = [](double s) { return s == 0 ? 1.0 : s; };
        inner.Scale = {factor(d.sx), factor(d.sy), factor(d.sz)};
        inner.Cos = std::cos(angle);
        inner.Sin = std::sin(angle);
        // An insert on layer "0" inside a block passes the layer it inherited down to its own
        // block's entities.
        const int layer =
            inherited >= 0 && names_[static_cast<std::size_t>(insert.Layer)] == InheritingLayer
                ? inherited
                : insert.Layer;
        for (int column = 0; column < std::max(d.cols, 1); ++column) {
            for (int row = 0; row < std::max(d.rows, 1); ++row) {
                // The array's spacing runs along the insert's own turned axes.
                const double dx = column * d.colSp;
                const double dy = row * d.rowSp;
                inner.Offset = {d.ipx + dx * inner.Cos - dy * inner.Sin,
                                d.ipy + dx * inner.Sin + dy * inner.Cos, d.ipz};
                // Pushing and popping in matching pairs keeps chain and open_ equal to the current
                // nesting, so sibling copies and later entries see the outer placements only.
                chain.push_back(inner);
                open_.push_back(block);
                Draw(*block, chain, layer, drawing);
                open_.pop_back();
                chain.pop_back();
            }
        }
    }

    std::unordered_map<std::string, Block> blocks_;
    Block* block_ = nullptr;
    Content model_;
    std::unordered_map<std::string, int> layerIndex_;
    std::vector<std::string> names_;
    std::vector<int> shownLayer_;
    std::vector<const Block*> open_;  // the blocks being drawn, the outermost first
    int units_ = 0;

    // The polyline being read: where it goes, its layer and its vertices so far.
    Content* polyline_ = nullptr;
    int polylineLayer_ = 0;
    bool closed_ = false;
    bool threeD_ = false;
    double elevation_ = 0;
    int vertices_ = 0;
    DrawingPoint first_{};
    DrawingPoint last_{};
};

}  // namespace

std::optional<Drawing> ReadDrawing(std::string_view text) {
    // The text is copied into a stream because the dxflib parser reads from an istream.
    std::istringstream stream{std::string(text)};
    Collector collector;
    DL_Dxf dxf;
    // The cheap check of the first group runs first and turns away text that is no DXF before the
    // parser reads it.
    if (!BeginsWithSection(text) || !dxf.in(stream, &collector)) {
        return std::nullopt;
    }
    return collector.Expanded();
}

}  // namespace quillon::exchange
