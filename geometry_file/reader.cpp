#include "geometry_file/reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <queue>

#include "geometry_file/free_format.h"
#include "geometry_file/text_fields.h"
#include "model/record_checks.h"
#include "model/unit_derivation.h"

namespace quillon::geometry_file {

namespace {

using model::ElementRecord;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;
using model::ProblemStore;

constexpr int TitleWidth = model::ProblemTitleWidth;
// Some editors put it at the start of a file; it is no part of the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// After blanks, an optional sign, then a digit or a point and a digit: how a line of numbers
// begins, and no keyword line does.
bool BeginsWithNumber(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t\r");
    const auto digitAt = [&line](std::size_t at) {
        return at < line.size() && line[at] >= '0' && line[at] <= '9';
    };
    if (i == std::string_view::npos) {
        return false;
    }
    if (line[i] == '+' || line[i] == '-') {
        ++i;
    }
    return digitAt(i) || (i < line.size() && line[i] == '.' && digitAt(i + 1));
}

// One free-format read of a list: it starts on the next line and runs on over the following
// lines while the list is not filled; the rest of the last line used is dropped. Once a value
// fails to convert, or the text ends, every further item gives nothing.
class ListRead {
  public:
    explicit ListRead(LineReader& lines) : lines_(lines) {}

    std::optional<int> Integer() { return Taken<int>(); }
    std::optional<float> Real() { return Taken<float>(); }
    // The next item into a value that is left alone when there is none: true when there was.
    template <class Number>
    bool Read(Number& value) {
        for (;;) {
            if (!inLine_) {
                if (ended_ || !NextLine()) {
                    return false;
                }
            }
            if (current_.Read(value)) {
                return true;
            }
            if (current_.Failed()) {
                ended_ = true;
                failedLine_ = lines_.Number();
                damaged_ = BeginsWithNumber(line_);
                return false;
            }
            inLine_ = false;  // the line ran out: the list goes on on the next one
        }
    }
    // The line the list began on; 0 when the text had ended.
    int FirstLine() const { return firstLine_; }
    // The line on which a value failed to convert; 0 when none failed.
    int FailedLine() const { return failedLine_; }
    // A value failed on a line that begins with a number: a damaged line, where a keyword line
    // or other text would have ended the list.
    bool Damaged() const { return damaged_; }

  private:
    template <class Number>
    std::optional<Number> Taken() {
        Number value{};
        return Read(value) ? std::optional<Number>(value) : std::nullopt;
    }

    bool NextLine() {
        const std::optional<std::string_view> line = lines_.Next();
        if (!line) {
            ended_ = true;
            return false;
        }
        if (firstLine_ == 0) {
            firstLine_ = lines_.Number();
        }
        line_ = *line;
        current_ = FreeFormatRead(*line);
        inLine_ = true;
        return true;
    }

    LineReader& lines_;
    std::string_view line_;  // valid while it is the line read last
    FreeFormatRead current_{{}};
    bool inLine_ = false;
    bool ended_ = false;
    int firstLine_ = 0;
    int failedLine_ = 0;
    bool damaged_ = false;
};

// The highest index marked, as the section marks hold it: 0 when none.
class Marks {
  public:
    void Mark(int index) { highest_ = std::max(highest_, index); }
    int Highest() const { return highest_; }

  private:
    int highest_ = 0;
};

class Reader {
  public:
    Reader(LineReader& lines, LoadedProblem& loaded)
        : lines_(lines), loaded_(loaded), store_(loaded.Store), general_(store_.General) {}

    bool ReadUpToTables(const CountsCheck& fits);
    void ReadNodeSections();
    void ReadElementSections();

  private:
    bool ReadTitle();
    bool ReadCounts();
    void ReadRestraints();
    void ReadElasticSupports();
    bool ReadUnits();
    void MakeTables();
    // Each node takes the flags of the last restraint line whose range holds it, in one sweep
    // over the nodes: however long and many the ranges, the cost is that of the nodes and the
    // lines, not of every range laid over the table.
    void ApplyRestraints();
    void ReadCoordinates();
    void ReadIncidentTopology();
    // The (left, right) pairs of the node's ways, each element stored as soon as it is read; a
    // node 0 (outside the table) has its pairs read all the same, so that its line is used up.
    // False when a value failed or the text ended.
    bool ReadWays(ListRead& read, int node);
    void ReadEndNodes();
    void ReadElementData();
    void ReadMaterials();

    int DofCount() const { return general_.DofPerNode; }
    bool IsNode(int n) const { return n >= 1 && n <= general_.NodeCount; }
    bool IsElement(int e) const { return e >= 1 && e <= general_.ElementCount; }
    // Lines come in order; a line passed over for two reasons is listed once, for the first.
    void PassOver(int line, std::string reason) {
        if (loaded_.PassedOver.empty() || loaded_.PassedOver.back().Line != line) {
            loaded_.PassedOver.push_back({line, std::move(reason)});
        }
    }
    // A read that failed on a damaged line (one that begins with a number) has not met the end of
    // its section: the line is passed over, and the section goes on with the next line. False when
    // the read ended the section, on other text or at the end of the text.
    bool PassedOverDamaged(const ListRead& read, std::string_view what) {
        if (!read.Damaged()) {
            return false;
        }
        PassOver(read.FailedLine(), std::string(what) + " with a value that is not a valid number");
        return true;
    }

    LineReader& lines_;
    LoadedProblem& loaded_;
    ProblemStore& store_;
    model::GeneralData& general_;
    // The support lines until the tables exist, in the order of the file, as later lines for a
    // node overwrite earlier ones. Held as lines, not per node: they are few in a large problem.
    struct RestraintLine {
        int First = 0;
        int Last = 0;
        std::array<int, 3> Flags{};
    };
    struct ElasticLine {
        int Node = 0;
        std::array<float, 3> Constants{};
    };
    std::vector<RestraintLine> restraints_;
    std::vector<ElasticLine> elastic_;
};

bool Reader::ReadTitle() {
    for (;;) {
        std::optional<std::string_view> line = lines_.Next();
        if (!line) {
            return false;
        }
        if (lines_.Number() == 1 && line->starts_with(ByteOrderMark)) {
            line->remove_prefix(ByteOrderMark.size());
        }
        if (!line->starts_with("//")) {
            // Not a comment, so a guarded title has its guard blank in front.
            const std::string_view title = TitleTakesGuardBlank(*line) ? line->substr(1) : *line;
            general_.ProblemTitle = model::CutToWidth(title, TitleWidth);
            return true;
        }
    }
}

bool Reader::ReadCounts() {
    ListRead read(lines_);
    std::array<int, 6> counts{};
    for (int& count : counts) {
        const std::optional<int> value = read.Integer();
        if (!value) {
            return false;
        }
        count = *value;
    }
    general_.NodeCount = counts[0];
    general_.ElementCount = counts[1];
    general_.DofPerNode = counts[2];
    general_.LoadedTopologyInput = counts[3];
    general_.TopologyInput = counts[3];
    general_.MaxIncidentElements = counts[4];
    general_.InitialTimePoint = counts[5];
    // A negative maximum of incident elements is kept as the file has it: the main dialog takes
    // one and Create writes it, so a file Quillon wrote loads back; it walks no ways.
    return general_.NodeCount >= 0 && general_.ElementCount >= 0 &&
           (general_.DofPerNode == 2 || general_.DofPerNode == 3);
}

void Reader::ReadRestraints() {
    for (;;) {
        ListRead read(lines_);
        const std::optional<int> first = read.Integer();
        const std::optional<int> last = read.Integer();
        std::array<int, 3> flags{};
        bool whole = first && last;
        for (int d = 0; d < DofCount() && whole; ++d) {
            const std::optional<int> flag = read.Integer();
            whole = flag.has_value();
            flags[static_cast<std::size_t>(d)] = flag.value_or(0);
        }
        if (!whole) {
            if (PassedOverDamaged(read, "restraint")) {
                continue;
            }
            return;
        }
        if (!IsNode(*first) || !IsNode(*last)) {
            PassOver(read.FirstLine(), "restraint of a node beyond the nodes");
            continue;
        }
        restraints_.push_back({*first, *last, flags});
    }
}

void Reader::ReadElasticSupports() {
    for (;;) {
        ListRead read(lines_);
        const std::optional<int> node = read.Integer();
        std::array<float, 3> constants{};
        bool whole = node.has_value();
        for (int d = 0; d < DofCount() && whole; ++d) {
            const std::optional<float> constant = read.Real();
            whole = constant.has_value();
            constants[static_cast<std::size_t>(d)] = constant.value_or(0);
        }
        if (!whole) {
            if (PassedOverDamaged(read, "elastic support")) {
                continue;
            }
            return;
        }
        if (!IsNode(*node)) {
            PassOver(read.FirstLine(), "elastic support of a node beyond the nodes");
            continue;
        }
        elastic_.push_back({*node, constants});
    }
}

bool Reader::ReadUnits() {
    for (std::string* unit : {&store_.Units.Length, &store_.Units.Area, &store_.Units.Force}) {
        const std::optional<std::string_view> line = lines_.Next();
        if (!line) {
            return false;
        }
        *unit = model::CutToWidth(*line, model::UnitTextWidth);
    }
    store_.DerivedUnits = model::DeriveUnits(store_.Units);
    return true;
}

void Reader::MakeTables() {
    const int nodes = general_.NodeCount;
    const bool incident = general_.TopologyInput == 0;
    store_.WaysPerNode = incident ? model::WaysWalked(general_) : 0;
    if (nodes >= 1) {
        const model::Way blank{-1, -1};
        store_.NodeTable = model::NodeRecordTable(nodes, NodeRecord{}, store_.WaysPerNode, blank);
        store_.NodeWorkTable =
            model::NodeRecordTable(nodes, NodeRecord{}, store_.WaysPerNode, blank);
    }
    if (general_.ElementCount >= 1) {
        store_.ElementTable = OneBasedTable<ElementRecord>(general_.ElementCount);
        store_.ElementWorkTable = OneBasedTable<ElementRecord>(general_.ElementCount);
    }
    store_.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    store_.MaterialWorkTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    ApplyRestraints();
    for (const ElasticLine& line : elastic_) {
        std::copy_n(line.Constants.begin(), DofCount(),
                    store_.NodeTable[line.Node].ElasticConstant.begin());
    }
    // One walk over the nodes for the flags and both counts: the table may be large.
    general_.RestrainedNodeCount = 0;
    general_.ElasticSupportCount = 0;
    for (NodeRecord& record : store_.NodeTable) {
        record.ElasticSupportFlag = model::HasElasticSupport(record, DofCount());
        general_.RestrainedNodeCount += model::Restrained(record, DofCount()) ? 1 : 0;
        general_.ElasticSupportCount += record.ElasticSupportFlag ? 1 : 0;
    }
    restraints_ = {};
    elastic_ = {};
}

void Reader::ApplyRestraints() {
    if (restraints_.empty()) {
        return;
    }
    // The lines in the order their ranges begin; those begun wait in a heap by their place in the
    // file, the latest on top, and leave it once their range is behind the sweep.
    std::vector<std::size_t> byFirst(restraints_.size());
    std::iota(byFirst.begin(), byFirst.end(), std::size_t{0});
    std::sort(byFirst.begin(), byFirst.end(), [this](std::size_t a, std::size_t b) {
        return restraints_[a].First < restraints_[b].First;
    });
    std::priority_queue<std::size_t> begun;
    auto next = byFirst.begin();
    for (int node = 1; node <= general_.NodeCount; ++node) {
        for (; next != byFirst.end() && restraints_[*next].First == node; ++next) {
            begun.push(*next);
        }
        while (!begun.empty() && restraints_[begun.top()].Last < node) {
            begun.pop();
        }
        if (!begun.empty()) {
            const RestraintLine& latest = restraints_[begun.top()];
            std::copy_n(latest.Flags.begin(), DofCount(), store_.NodeTable[node].Restraint.begin());
        }
    }
}

void Reader::ReadCoordinates() {
    Marks marks;
    std::vector<bool> given(static_cast<std::size_t>(general_.NodeCount) + 1, false);
    for (;;) {
        ListRead read(lines_);
        int node = 0;
        std::array<float, 3> xyz{};
        bool whole = read.Read(node);
        for (int c = 0; c < DofCount() && whole; ++c) {
            whole = read.Read(xyz[static_cast<std::size_t>(c)]);
        }
        if (!whole) {
            if (PassedOverDamaged(read, "coordinates")) {
                continue;
            }
            break;
        }
        if (!IsNode(node)) {
            PassOver(read.FirstLine(), "coordinates of a node beyond the nodes");
            continue;
        }
        store_.NodeTable[node].Coordinate = xyz;
        given[static_cast<std::size_t>(node)] = true;
        marks.Mark(node);
    }
    store_.CoordinatesMark = marks.Highest();
    for (int node = 1; node <= general_.NodeCount; ++node) {
        if (!given[static_cast<std::size_t>(node)]) {
            std::fill_n(store_.NodeTable[node].Coordinate.begin(), DofCount(), model::NotGiven);
        }
    }
}

void Reader::ReadIncidentTopology() {
    Marks marks;
    for (;;) {
        ListRead read(lines_);
        int node = 0;
        if (!read.Read(node)) {
            if (PassedOverDamaged(read, "ways")) {
                continue;
            }
            break;
        }
        const bool inTable = IsNode(node);
        if (inTable) {
            marks.Mark(node);
        } else {
            PassOver(read.FirstLine(), "ways of a node beyond the nodes");
        }
        if (!ReadWays(read, inTable ? node : 0)) {
            if (PassedOverDamaged(read, "ways")) {
                continue;
            }
            break;
        }
    }
    store_.NodeTopologyMark = marks.Highest();
}

bool Reader::ReadWays(ListRead& read, int node) {
    model::Way scratch;
    for (int w = 0; w < store_.WaysPerNode; ++w) {
        model::Way& way =
            node != 0 ? store_.NodeTable.Ways(node)[static_cast<std::size_t>(w)] : scratch;
        if (!read.Read(way.LeftElement) || !read.Read(way.RightElement)) {
            return false;
        }
    }
    return true;
}

void Reader::ReadEndNodes() {
    Marks marks;
    for (;;) {
        ListRead read(lines_);
        int element = 0;
        if (!read.Read(element)) {
            if (PassedOverDamaged(read, "end nodes")) {
                continue;
            }
            break;
        }
        ElementRecord scratch;
        const bool inTable = IsElement(element);
        if (inTable) {
            marks.Mark(element);
        } else {
            PassOver(read.FirstLine(), "end nodes of an element beyond the elements");
        }
        ElementRecord& record = inTable ? store_.ElementTable[element] : scratch;
        // Each end node is stored as soon as it is read.
        if (!read.Read(record.LeftNode) || !read.Read(record.RightNode)) {
            if (PassedOverDamaged(read, "end nodes")) {
                continue;
            }
            break;
        }
    }
    store_.ElementTopologyMark = marks.Highest();
}

void Reader::ReadElementData() {
    int groups = 0;
    for (;;) {
        ListRead read(lines_);
        const std::optional<int> from = read.Integer();
        const std::optional<int> to = from ? read.Integer() : std::nullopt;
        const std::optional<float> area = to ? read.Real() : std::nullopt;
        const std::optional<float> force = area ? read.Real() : std::nullopt;
        if (!force) {
            if (PassedOverDamaged(read, "element group")) {
                continue;
            }
            break;
        }
        if (groups >= general_.ElementCount) {
            PassOver(read.FirstLine(), "an element group beyond the number of elements");
            continue;
        }
        ElementRecord& row = store_.ElementTable[++groups];
        row.GroupFrom = *from;
        row.GroupTo = *to;
        row.Area = *area;
        row.InitialAxialForce = *force;
    }
    store_.ElementGroupCount = groups;
}

void Reader::ReadMaterials() {
    Marks marks;
    std::array<bool, model::MaterialCount + 1> given{};
    for (;;) {
        ListRead head(lines_);
        const std::optional<int> index = head.Integer();
        const std::optional<int> maxElement = index ? head.Integer() : std::nullopt;
        const std::optional<float> density = maxElement ? head.Real() : std::nullopt;
        if (!density) {
            if (PassedOverDamaged(head, "material")) {
                continue;
            }
            break;
        }
        const bool inTable = *index >= 1 && *index <= model::MaterialCount;
        MaterialRecord scratch;
        MaterialRecord& material = inTable ? store_.MaterialTable[*index] : scratch;
        if (!inTable) {
            PassOver(head.FirstLine(), "a material beyond the five materials");
        }
        material.MaxElementIndex = *maxElement;
        material.MassDensity = *density;
        // Material 1 has tension slopes only; the others tension then compression.
        const int groupsOfSlopes = *index == 1 ? 1 : 2;
        ListRead slopes(lines_);
        bool whole = true;
        for (int group = 0; group < groupsOfSlopes && whole; ++group) {
            auto& moduli = group == 0 ? material.TensionModulus : material.CompressionModulus;
            auto& sigmas = group == 0 ? material.TensionSigma : material.CompressionSigma;
            for (int k = 0; k < model::SlopeCount && whole; ++k) {
                const std::optional<float> modulus = slopes.Real();
                const std::optional<float> sigma = modulus ? slopes.Real() : std::nullopt;
                whole = sigma.has_value();
                if (whole) {
                    moduli[static_cast<std::size_t>(k)] = *modulus;
                    sigmas[static_cast<std::size_t>(k)] = *sigma;
                }
            }
        }
        if (!whole) {
            if (PassedOverDamaged(slopes, "material slopes")) {
                continue;
            }
            break;
        }
        if (inTable) {
            given[static_cast<std::size_t>(*index)] = true;
            marks.Mark(*index);
        }
    }
    store_.MaterialMark = marks.Highest();
    // A material whose slopes did not read is cleared, as is any not given.
    for (int m = 1; m <= model::MaterialCount; ++m) {
        if (!given[static_cast<std::size_t>(m)]) {
            store_.MaterialTable[m] = MaterialRecord{};
        }
    }
}

bool Reader::ReadUpToTables(const CountsCheck& fits) {
    if (!ReadTitle() || !ReadCounts() || !fits(general_)) {
        return false;
    }
    ReadRestraints();
    ReadElasticSupports();
    if (!ReadUnits()) {
        return false;
    }
    // The line before the coordinate lines, whatever it says; a file that ends before it has
    // lost its data.
    if (!lines_.Next()) {
        return false;
    }
    MakeTables();
    return true;
}

void Reader::ReadNodeSections() {
    ReadCoordinates();
    if (general_.TopologyInput == 0) {
        ReadIncidentTopology();
    } else {
        ReadEndNodes();
    }
}

void Reader::ReadElementSections() {
    ReadElementData();
    ReadMaterials();
}

}  // namespace

std::optional<LoadedProblem> ReadGeometryFile(LineReader& lines, const CountsCheck& fits) {
    LoadedProblem loaded;
    Reader reader(lines, loaded);
    if (!reader.ReadUpToTables(fits)) {
        return std::nullopt;
    }
    reader.ReadNodeSections();
    reader.ReadElementSections();
    if (lines.Failed()) {
        return std::nullopt;
    }
    loaded.Store.LoadDone = true;
    return loaded;
}

}  // namespace quillon::geometry_file
