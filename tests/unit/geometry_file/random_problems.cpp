/*
 * Builds random problem stores, languages and write times from a RandomSource, whose seeded engine
 * makes each result repeatable. RandomProblem fills the store in a fixed order: general data
 * first, because its node and element counts size every later table, then units, nodes, end nodes,
 * element groups and materials. Each section independently draws Complete, Partial or Missing, and
 * that choice decides both how many of its values are spoiled and where its mark is set. Every
 * draw comes from the one engine, so changing the number or order of calls changes every later
 * value for a given seed.
 */
#include "random_problems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>

#include "model/record_checks.h"

namespace quillon::geometry_file {

using model::ElementRecord;
using model::MaterialRecord;
using model::NodeRecord;
using model::OneBasedTable;
using model::ProblemStore;

// Works in 64 bits so that high - low + 1 cannot overflow: for the full int range the span is
// 2^32. Two 32-bit draws make a 64-bit value, whose remainder by span is close to uniform, with a
// bias of at most span/2^64.
int RandomSource::Between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t wide = (static_cast<std::uint64_t>(engine_()) << 32) | engine_();
    return static_cast<int>(low + static_cast<std::int64_t>(wide % span));
}

float RandomSource::Real() {
    constexpr float Largest = std::numeric_limits<float>::max();
    constexpr float Smallest = std::numeric_limits<float>::min();
    constexpr float Tiniest = std::numeric_limits<float>::denorm_min();
    // The ends of the float range and the edges between fixed and exponent notation.
    static const float Edges[] = {
        Largest,     -Largest,    Smallest,   -Smallest, std::nextafter(Smallest, 0.0f),
        Tiniest,     -Tiniest,    9999999.0f, 1.0e7f,    0.1f,
        0.09999999f, -0.09999999f};
    // Ten equal kinds: 0 gives a signed zero (10%), 1 an edge value (10%), 2-3 any finite bit
    // pattern (20%) and 4-9 a typed-looking decimal (60%).
    const int kind = Between(0, 9);
    if (kind == 0) {
        return Chance(50) ? 0.0f : -0.0f;
    }
    if (kind == 1) {
        return Edges[Between(0, static_cast<int>(std::size(Edges)) - 1)];
    }
    if (kind <= 3) {
        for (;;) {
            // Raw bits reach every finite float, subnormals included, with equal weight per
            // pattern; infinities and NaNs are drawn again, about 1 try in 256.
            const float any = std::bit_cast<float>(static_cast<std::uint32_t>(engine_()));
            if (std::isfinite(any)) {
                return any;
            }
        }
    }
    // What people type: up to six significant digits, in any decade a problem may use.
    std::string typed = Chance(30) ? "-" : "";
    // For example, 123456 and -15 give "123456E-15", which is 1.23456e-10. With a mantissa of at
    // least 1 and exponents of at most ±15 the result is never zero and never overflows.
    typed += std::to_string(Between(1, 999999)) + "E" + std::to_string(Between(-15, 15));
    return std::strtof(typed.c_str(), nullptr);
}

std::string RandomSource::Text(int width) {
    static constexpr std::string_view Pieces[] = {"a", "Z", "k", "N",  "m", "2",  "0",   "?", "/",
                                                  ".", "-", "_", "(",  " ", "é",  "ș",   "ț", "ă",
                                                  "Î", "µ", "²", "中", "😀", "\t", "\x80"};
    // About 8% of texts are empty; then 8% of the rest are a lone "?".
    if (Chance(8)) {
        return "";
    }
    if (Chance(8)) {
        return "?";
    }
    std::string text;
    int count = 0;  // characters, each piece being one
    const auto add = [&](std::string_view piece) {
        text += piece;
        ++count;
    };
    // The "//" prefix and its blanks count towards the length, so they can already reach or pass
    // it.
    if (Chance(20)) {
        for (int blanks = Chance(70) ? 0 : Between(1, 2); blanks > 0; --blanks) {
            add(" ");
        }
        add("/");
        add("/");
    }
    const int length = Chance(20) ? width : Between(1, width);
    const int trailing = Chance(15) ? Between(1, 3) : 0;
    // Trailing blanks are kept out of the length; if the prefix has already used it up, neither
    // loop adds anything.
    while (count < length - trailing) {
        add(Pieces[Between(0, static_cast<int>(std::size(Pieces)) - 1)]);
    }
    while (count < length) {
        add(" ");
    }
    // The prefix can push the count past the width (width 1 with "//" gives two characters), which
    // is why the text goes through model::CutToWidth with the width.
    return model::CutToWidth(text, width);
}

namespace {

enum class Completeness { Complete, Partial, Missing };

Completeness SectionCompleteness(RandomSource& random) {
    const int k = random.Between(0, 9);
    // k in 0..9: 0-4 is Complete (50%), 5-7 Partial (30%) and 8-9 Missing (20%).
    return k < 5 ? Completeness::Complete : k < 8 ? Completeness::Partial : Completeness::Missing;
}

// A value is always given when the section is complete, 70% of the time when partial, and never
// when missing.
bool Given(RandomSource& random, Completeness section) {
    return section == Completeness::Complete ||
           (section == Completeness::Partial && random.Chance(70));
}

// Where a section's mark stands: at the count when complete, anywhere around it when partly
// given (beyond the table too), 0 when the section was never entered.
int SectionMark(RandomSource& random, Completeness section, int count) {
    switch (section) {
        case Completeness::Complete:
            return count;
        case Completeness::Partial:
            // Between(0, count + 2) can place the mark up to two past the table's end, such as 7
            // for a count of 5.
            return random.Chance(50) ? count : random.Between(0, count + 2);
        case Completeness::Missing:
            break;
    }
    return 0;
}

// Mostly small problems, some of hundreds and a few of thousands of items.
int RandomCount(RandomSource& random) {
    // 1-3 give zero items (3%), 4-74 give 1..20 (71%), 75-99 give 21..200 (25%) and 100 gives
    // 201..3000 (1%).
    const int size = random.Between(1, 100);
    if (size <= 3) {
        return 0;
    }
    if (size <= 74) {
        return random.Between(1, 20);
    }
    return size <= 99 ? random.Between(21, 200) : random.Between(201, 3000);
}

int AnyInteger(RandomSource& random) {
    // Half the time an extreme, including both int limits, otherwise a moderate value within
    // ±1000000.
    static const int Extremes[] = {std::numeric_limits<int>::min(), -1, 1, 7,
                                   std::numeric_limits<int>::max()};
    return random.Chance(50)
               ? Extremes[random.Between(0, static_cast<int>(std::size(Extremes)) - 1)]
               : random.Between(-1000000, 1000000);
}

void FillGeneral(RandomSource& random, model::GeneralData& general) {
    general.NodeCount = RandomCount(random);
    // With nodes present, 80% of the time the element count runs from NodeCount - 1 to 2*NodeCount
    // - 1, so 5 nodes give 4..9 elements. Otherwise it is drawn on its own and may be zero.
    general.ElementCount = random.Chance(80) && general.NodeCount > 0
                               ? general.NodeCount - 1 + random.Between(0, general.NodeCount)
                               : RandomCount(random);
    general.DofPerNode = random.Chance(50) ? 2 : 3;
    const int topology = random.Between(0, 19);
    // topology 0-8 gives 0 (45%), 9-17 gives 1 (45%), and 18-19 (10%) gives -1 or 2.
    general.TopologyInput = topology < 9 ? 0 : topology < 18 ? 1 : (random.Chance(50) ? -1 : 2);
    // As a load of either input may have left it.
    general.LoadedTopologyInput = random.Chance(70) ? 0 : random.Between(0, 1);
    // Mostly even values 0..8; otherwise any value 0..9, so odd values also appear.
    general.MaxIncidentElements =
        random.Chance(90) ? 2 * random.Between(0, 4) : random.Between(0, 9);
    general.InitialTimePoint = random.Chance(80) ? 0 : AnyInteger(random);
    general.ProblemTitle = random.Text(model::ProblemTitleWidth);
    general.GeometryFileName = "/home/ana/Dat/" + random.Text(40) + ".dat";
}

// A way the file cannot carry: a side not entered or naming no element of the problem.
model::Way BadWay(RandomSource& random, int elementCount) {
    // The bad side is -1, -2, one past the element count or the int maximum; the other side stays
    // in 0..elementCount.
    const int bad[] = {-1, -2, elementCount + 1, std::numeric_limits<int>::max()};
    const int side = bad[random.Between(0, static_cast<int>(std::size(bad)) - 1)];
    return random.Chance(50) ? model::Way{side, random.Between(0, elementCount)}
                             : model::Way{random.Between(0, elementCount), side};
}

void FillNode(RandomSource& random, const ProblemStore& store, Completeness coordinates,
              Completeness topology, NodeRecord& node, std::span<model::Way> held) {
    const model::GeneralData& general = store.General;
    const int dof = general.DofPerNode;
    // 20% of nodes get restraint flags, each mostly 0 or 1 but 10% of the time any integer.
    if (random.Chance(20)) {
        for (int& flag : node.Restraint) {
            flag = random.Chance(90) ? random.Between(0, 1) : AnyInteger(random);
        }
    }
    if (random.Chance(15)) {
        for (float& constant : node.ElasticConstant) {
            constant = random.Chance(40) ? 0.0f : random.Real();
        }
        // The flag is set from the constants just drawn, so it agrees with them for this dof.
        node.ElasticSupportFlag = model::HasElasticSupport(node, dof);
    }
    for (float& coordinate : node.Coordinate) {
        coordinate = random.Real();
    }
    if (dof == 2 && random.Chance(50)) {
        // This comes before the incompleteness step below, which picks only among the first dof
        // coordinates, so index 0 or 1 can be blanked as well.
        node.Coordinate[2] = model::NotGiven;  // not asked for
    }
    if (!Given(random, coordinates)) {
        node.Coordinate[static_cast<std::size_t>(random.Between(0, dof - 1))] = model::NotGiven;
    }
    // The table may hold more ways than are in use, kept for a larger maximum, and a node may
    // have fewer given, as after a load that gave fewer.
    const int ways = store.WaysPerNode;
    // given is ways 90% of the time, otherwise ways-2..ways clamped at 0, so a node with one way
    // may give none.
    const int given = random.Chance(90) ? ways : std::max(ways + random.Between(-2, 0), 0);
    // Ways past given are left untouched and keep what the table was made with in FillNodes.
    for (model::Way& way : held.first(static_cast<std::size_t>(given))) {
        // Both sides are drawn in 0..ElementCount, with 0 included.
        way = {random.Between(0, general.ElementCount), random.Between(0, general.ElementCount)};
    }
    // At most one way per node is spoiled, chosen among those given.
    if (given > 0 && !Given(random, topology)) {
        held[static_cast<std::size_t>(random.Between(0, given - 1))] =
            BadWay(random, general.ElementCount);
    }
}

void FillNodes(RandomSource& random, ProblemStore& store) {
    const int nodes = store.General.NodeCount;
    store.WaysPerNode = model::WaysWalked(store.General);
    // 10% of the time the table holds up to two spare ways per node beyond WaysPerNode.
    const int held = store.WaysPerNode + (random.Chance(90) ? 0 : random.Between(0, 2));
    store.NodeTable = model::NodeRecordTable(nodes, NodeRecord{}, held, model::Way{-1, -1});
    // The work table gets the same shape, but only NodeTable is filled below.
    store.NodeWorkTable = model::NodeRecordTable(nodes, NodeRecord{}, held, model::Way{-1, -1});
    const Completeness coordinates = SectionCompleteness(random);
    const Completeness topology = SectionCompleteness(random);
    // Tables are one-based, so nodes run from 1 to NodeCount.
    for (int i = 1; i <= nodes; ++i) {
        FillNode(random, store, coordinates, topology, store.NodeTable[i], store.NodeTable.Ways(i));
    }
    store.CoordinatesMark = SectionMark(random, coordinates, nodes);
    store.NodeTopologyMark = SectionMark(random, topology, nodes);
    // Both counts are taken after filling, so they match the restraints and supports drawn.
    store.General.RestrainedNodeCount = model::RestrainedNodes(store);
    store.General.ElasticSupportCount = model::ElasticSupportNodes(store);
}

void FillEndNodes(RandomSource& random, ProblemStore& store) {
    const int nodes = store.General.NodeCount;
    const Completeness section = SectionCompleteness(random);
    for (ElementRecord& element : store.ElementTable) {
        // With no nodes there is no valid end, so every element gets a bad left end.
        if (nodes > 0 && Given(random, section)) {
            element.LeftNode = random.Between(1, nodes);
            element.RightNode = random.Between(1, nodes);
            continue;
        }
        const int bad[] = {0, -1, nodes + 1};
        element.LeftNode = bad[random.Between(0, static_cast<int>(std::size(bad)) - 1)];
        // The right end is valid half the time when nodes exist, otherwise 0.
        element.RightNode = random.Chance(50) && nodes > 0 ? random.Between(1, nodes) : 0;
    }
    store.ElementTopologyMark = SectionMark(random, section, store.General.ElementCount);
}

// Complete groups cover the elements in order; partly given ones are any ranges, some rows left
// empty; missing ones are none.
void FillGroups(RandomSource& random, ProblemStore& store) {
    const int elements = store.General.ElementCount;
    const Completeness section = SectionCompleteness(random);
    int groups = 0;
    if (section == Completeness::Complete) {
        // Each group covers 1 to 41 elements, so from 1 with a draw of 40 gives 1..41. groups
        // therefore never exceeds ElementCount, and row groups + 1 stays in the table.
        for (int from = 1; from <= elements; ++groups) {
            const int to = std::min(from + random.Between(0, 40), elements);
            ElementRecord& row = store.ElementTable[groups + 1];
            row.GroupFrom = from;
            // A single-element group is written with GroupTo 0 half the time.
            row.GroupTo = to == from && random.Chance(50) ? 0 : to;
            from = to + 1;
        }
    } else if (section == Completeness::Partial) {
        // At most min(elements, 30) rows keep indexing inside the table; bounds run from -2 to two
        // past the end, and From may exceed To.
        groups = random.Between(0, std::min(elements, 30));
        for (int k = 1; k <= groups; ++k) {
            ElementRecord& row = store.ElementTable[k];
            const bool empty = random.Chance(20);
            row.GroupFrom = empty ? 0 : random.Between(-2, elements + 2);
            row.GroupTo = empty ? 0 : random.Between(-2, elements + 2);
        }
    }
    // Area and force are set on every element row, whether or not it holds a group.
    for (ElementRecord& row : store.ElementTable) {
        row.Area = random.Real();
        row.InitialAxialForce = random.Chance(50) ? 0.0f : random.Real();
    }
    store.ElementGroupCount = groups;
}

void FillMaterials(RandomSource& random, ProblemStore& store) {
    const int elements = store.General.ElementCount;
    // Both material tables have model::MaterialCount rows, whatever the problem's size.
    store.MaterialTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    store.MaterialWorkTable = OneBasedTable<MaterialRecord>(model::MaterialCount);
    for (MaterialRecord& material : store.MaterialTable) {
        // 30% of materials keep their default MaxElementIndex.
        if (random.Chance(70)) {
            material.MaxElementIndex = random.Chance(90) ? random.Between(1, std::max(elements, 1))
                                                         : random.Between(-5, elements + 5);
        }
        material.MassDensity = random.Chance(30) ? 0.0f : random.Real();
        for (auto* slopes : {&material.TensionModulus, &material.TensionSigma,
                             &material.CompressionModulus, &material.CompressionSigma}) {
            for (float& value : *slopes) {
                value = random.Chance(30) ? 0.0f : random.Real();
            }
        }
    }
    const Completeness section = SectionCompleteness(random);
    store.MaterialMark = section == Completeness::Missing ? 0 : random.Between(1, 5);
    if (section == Completeness::Complete) {
        // A complete section makes the marked material's range reach the last element.
        store.MaterialTable[store.MaterialMark].MaxElementIndex = elements;
    }
}

}  // namespace

ProblemStore RandomProblem(RandomSource& random) {
    ProblemStore store;
    FillGeneral(random, store.General);
    for (std::string* unit : {&store.Units.Length, &store.Units.Area, &store.Units.Force}) {
        *unit = random.Text(model::UnitTextWidth);
    }
    FillNodes(random, store);
    // The element tables are sized only after the general data is filled, and before FillEndNodes
    // and FillGroups write into them.
    store.ElementTable = OneBasedTable<ElementRecord>(store.General.ElementCount);
    store.ElementWorkTable = OneBasedTable<ElementRecord>(store.General.ElementCount);
    FillEndNodes(random, store);
    FillGroups(random, store);
    FillMaterials(random, store);
    return store;
}

Language RandomLanguage(RandomSource& random) {
    return random.Chance(50) ? Language::English : Language::Romanian;
}

WrittenAt RandomTime(RandomSource& random) {
    return {random.Between(1, 31), random.Between(1, 12), random.Between(1970, 2199),
            random.Between(0, 23), random.Between(0, 59), random.Between(0, 59)};
}

}  // namespace quillon::geometry_file
