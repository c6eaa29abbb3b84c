/*
 * Checks the Geometry File reader on arbitrary bytes. The bytes are read with CountsWithinLimits
 * as the gate, and a refused file passes. A loaded store goes through StoreFinding, whose checks
 * of counts, table sizes, section marks and finite reals run in turn, and its passed-over lines
 * are checked against the text's line count. A copy of the store is then validated and written in
 * each language and read back with the same gate. The result must pass the same store checks and
 * pass over no line.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "geometry_file/reader.h"
#include "geometry_file/writer.h"
#include "model/utf8_text.h"

namespace quillon::fuzz {
namespace {

using model::ProblemStore;

// The reader calls this on the declared counts and refuses the file when it is false, before any
// table is made.
bool CountsWithinLimits(const model::GeneralData& counts) {
    return counts.NodeCount <= ReaderNodeLimit && counts.ElementCount <= ReaderElementLimit &&
           counts.MaxIncidentElements <= ReaderIncidentElementsLimit;
}

std::optional<geometry_file::LoadedProblem> Read(std::string_view text) {
    geometry_file::LineReader lines(geometry_file::TextSupplier(text));
    return geometry_file::ReadGeometryFile(lines, CountsWithinLimits);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

Finding CountsFinding(const ProblemStore& store) {
    const model::GeneralData& general = store.General;
    // The load only refused counts above the limits, so here the node and element counts are also
    // held to zero or more; the incident-element count has no lower bound.
    if (!Within(general.NodeCount, 0, ReaderNodeLimit) ||
        !Within(general.ElementCount, 0, ReaderElementLimit) ||
        general.MaxIncidentElements > ReaderIncidentElementsLimit) {
        return "a count beyond the limits the load allowed";
    }
    if (general.DofPerNode != 2 && general.DofPerNode != 3) {
        return "degrees of freedom neither 2 nor 3";
    }
    // Both the restrained and the elastically supported nodes must number from zero up to the node
    // count.
    if (!Within(general.RestrainedNodeCount, 0, general.NodeCount) ||
        !Within(general.ElasticSupportCount, 0, general.NodeCount)) {
        return "more support nodes than nodes";
    }
    // Widths are counted by CharacterCount rather than by the string's size in bytes.
    const auto longerThan = [](const std::string& text, int width) {
        return model::CharacterCount(text) > static_cast<std::size_t>(width);
    };
    if (longerThan(general.ProblemTitle, model::ProblemTitleWidth)) {
        return "a title longer than its field";
    }
    for (const std::string* unit : {&store.Units.Length, &store.Units.Area, &store.Units.Force}) {
        if (longerThan(*unit, model::UnitTextWidth)) {
            return "a unit longer than its field";
        }
    }
    return std::nullopt;
}

Finding TablesFinding(const ProblemStore& store) {
    const model::GeneralData& general = store.General;
    if (store.NodeTable.size() != general.NodeCount ||
        store.NodeWorkTable.size() != general.NodeCount) {
        return "node tables not sized as the node count";
    }
    if (store.ElementTable.size() != general.ElementCount ||
        store.ElementWorkTable.size() != general.ElementCount) {
        return "element tables not sized as the element count";
    }
    if (store.MaterialTable.size() != model::MaterialCount ||
        store.MaterialWorkTable.size() != model::MaterialCount) {
        return "material tables without their five materials";
    }
    // Ways per node are half the maximum of incident elements, rounded down, when TopologyInput is
    // 0, and none otherwise. A maximum of 7 gives 3, and a negative maximum gives 0.
    const int ways = general.TopologyInput == 0 ? std::max(general.MaxIncidentElements / 2, 0) : 0;
    if (store.WaysPerNode != ways) {
        return "ways per node not half the maximum of incident elements";
    }
    // An empty table is not asked how many ways it holds.
    if ((!store.NodeTable.empty() && store.NodeTable.WaysHeld() != ways) ||
        (!store.NodeWorkTable.empty() && store.NodeWorkTable.WaysHeld() != ways)) {
        return "a node table whose ways are not the ways per node";
    }
    return std::nullopt;
}

Finding MarksFinding(const ProblemStore& store) {
    const model::GeneralData& general = store.General;
    // Each mark may range from zero up to and including its count.
    if (!Within(store.CoordinatesMark, 0, general.NodeCount) ||
        !Within(store.NodeTopologyMark, 0, general.NodeCount)) {
        return "a node section mark beyond the nodes";
    }
    if (!Within(store.ElementTopologyMark, 0, general.ElementCount) ||
        !Within(store.ElementGroupCount, 0, general.ElementCount)) {
        return "an element section mark beyond the elements";
    }
    if (!Within(store.MaterialMark, 0, model::MaterialCount)) {
        return "a material mark beyond the materials";
    }
    return std::nullopt;
}

template <class Values>
bool AllFinite(const Values& values) {
    return std::all_of(std::begin(values), std::end(values),
                       [](float value) { return std::isfinite(value); });
}

bool Finite(const model::NodeRecord& node) {
    return AllFinite(node.Coordinate) && AllFinite(node.ElasticConstant);
}

bool Finite(const model::ElementRecord& element) {
    return std::isfinite(element.Area) && std::isfinite(element.InitialAxialForce);
}

bool Finite(const model::MaterialRecord& material) {
    return std::isfinite(material.MassDensity) && AllFinite(material.TensionModulus) &&
           AllFinite(material.TensionSigma) && AllFinite(material.CompressionModulus) &&
           AllFinite(material.CompressionSigma);
}

template <class Table>
bool AllRecordsFinite(const Table& table) {
    return std::all_of(table.begin(), table.end(),
                       [](const auto& record) { return Finite(record); });
}

Finding RealsFinding(const ProblemStore& store) {
    // All six tables, committed and work, are scanned; any non-finite coordinate, elastic
    // constant, area, axial force or material real fails.
    if (!AllRecordsFinite(store.NodeTable) || !AllRecordsFinite(store.NodeWorkTable) ||
        !AllRecordsFinite(store.ElementTable) || !AllRecordsFinite(store.ElementWorkTable) ||
        !AllRecordsFinite(store.MaterialTable) || !AllRecordsFinite(store.MaterialWorkTable)) {
        return "a real that is not finite";
    }
    return std::nullopt;
}

Finding StoreFinding(const ProblemStore& store) {
    if (!store.LoadDone) {
        return "a loaded store without LoadDone";
    }
    // The checks run in this order and the first finding is returned, so a count finding hides any
    // table finding.
    for (const auto check : {CountsFinding, TablesFinding, MarksFinding, RealsFinding}) {
        if (Finding finding = check(store)) {
            return finding;
        }
    }
    return std::nullopt;
}

// The lines of a text as the reader counts them: each ends in LF, the last one need not.
int LineCount(std::string_view text) {
    // "a\nb" counts 2 lines, "a\n" counts 1, and an empty text counts 0.
    const auto ends = std::count(text.begin(), text.end(), '\n');
    return static_cast<int>(ends) + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// Every line passed over is named once, in the order of the file, by a number it has.
Finding PassedOverFinding(const std::vector<geometry_file::PassedOverLine>& passedOver, int lines) {
    int last = 0;
    for (const geometry_file::PassedOverLine& line : passedOver) {
        // Starting last at 0 rejects line numbers below 1, and requiring each number to exceed the
        // one before rejects repeats and lines out of order; none may exceed the line count.
        if (line.Line <= last || line.Line > lines) {
            return "line " + std::to_string(line.Line) + " passed over, after line " +
                   std::to_string(last) + " of " + std::to_string(lines);
        }
        if (line.Reason.empty()) {
            return "a line passed over without a reason";
        }
        last = line.Line;
    }
    return std::nullopt;
}

}  // namespace

Finding CheckReader(std::string_view bytes) {
    const std::optional<geometry_file::LoadedProblem> loaded = Read(bytes);
    if (!loaded) {
        return std::nullopt;  // refusing a file is an answer
    }
    if (Finding finding = StoreFinding(loaded->Store)) {
        return "loaded: " + *finding;
    }
    if (Finding finding = PassedOverFinding(loaded->PassedOver, LineCount(bytes))) {
        return "loaded: " + *finding;
    }
    for (const geometry_file::Language language :
         {geometry_file::Language::English, geometry_file::Language::Romanian}) {
        // Validation may set the topology marks, as a Create after the load would.
        ProblemStore store = loaded->Store;
        const geometry_file::SectionErrors errors = geometry_file::ValidateSections(store);
        const std::string text = geometry_file::GeometryFileText(store, errors, language, {});
        // The written text is read with the same gate, so a store whose counts fit must still fit
        // once written.
        const std::optional<geometry_file::LoadedProblem> again = Read(text);
        const std::string in =
            language == geometry_file::Language::English ? "English" : "Romanian";
        if (!again) {
            return "written in " + in + ", the store does not read back";
        }
        if (Finding finding = StoreFinding(again->Store)) {
            return "written in " + in + " and read back: " + *finding;
        }
        // Only the first passed-over line is reported, with the reader's reason.
        if (!again->PassedOver.empty()) {
            return "written in " + in + " and read back, line " +
                   std::to_string(again->PassedOver.front().Line) +
                   " passed over: " + again->PassedOver.front().Reason;
        }
    }
    return std::nullopt;
}

}  // namespace quillon::fuzz
