/*
 * Writes random problems as Create does, reads each one back, and checks that both the file and
 * the problem survive the round trip. Each seed gives a problem, a language, a time and a piece
 * size, and the text reaches the reader in pieces of that size. The store read is compared field
 * by field with what the file can hold of the store written. It is then written again and compared
 * byte for byte, and any passed-over line also counts as a failure. Differences gathers one
 * problem's mismatches, and the test stops after five failing seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "geometry_file/reader.h"
#include "geometry_file/text_fields.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"
#include "model/record_checks.h"
#include "random_problems.h"
#include "text_in_pieces.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

// The differences between the store written and the store read back, the first few named.
class Differences {
  public:
    template <class Value>
    void Expect(const Value& read, const Value& expected, std::string_view what, int index = 0) {
        if (read == expected) {
            return;
        }
        if (++count_ <= Listed) {
            named_ += "\n  " + std::string(what) + (index != 0 ? " " + std::to_string(index) : "") +
                      ": read " + ::testing::PrintToString(read) + ", written " +
                      ::testing::PrintToString(expected);
        }
    }
    bool Any() const { return count_ > 0; }
    const std::string& Named() const { return named_; }

  private:
    static constexpr int Listed = 5;
    int count_ = 0;
    std::string named_;
};

// The float a real of the file reads back as: the one nearest to its text, as the C library
// converts it.
float FileValue(float x) {
    // The expected value is what x's written text parses back to, not x itself, so a real that the
    // text rounds still compares equal after the read.
    return std::strtof(model::FileRealText(x).c_str(), nullptr);
}

void CompareGeneral(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const model::GeneralData& w = written.General;
    const model::GeneralData& r = read.General;
    d.Expect(r.NodeCount, w.NodeCount, "NodeCount");
    d.Expect(r.ElementCount, w.ElementCount, "ElementCount");
    d.Expect(r.DofPerNode, w.DofPerNode, "DofPerNode");
    d.Expect(r.TopologyInput, w.TopologyInput, "TopologyInput");
    // The topology input the read records as loaded must equal the one written.
    d.Expect(r.LoadedTopologyInput, w.TopologyInput, "LoadedTopologyInput");
    d.Expect(r.MaxIncidentElements, w.MaxIncidentElements, "MaxIncidentElements");
    d.Expect(r.InitialTimePoint, w.InitialTimePoint, "InitialTimePoint");
    // The file holds neither trailing blanks nor more than the field's width.
    d.Expect(r.ProblemTitle,
             model::CutToWidth(TrimmedText(w.ProblemTitle), model::ProblemTitleWidth),
             "ProblemTitle");
    const std::string_view units[] = {written.Units.Length, written.Units.Area,
                                      written.Units.Force};
    const std::string readUnits[] = {read.Units.Length, read.Units.Area, read.Units.Force};
    for (int k = 0; k < 3; ++k) {
        // Units are trimmed and cut to their width like the title, and are numbered 1 to 3 in the
        // report.
        d.Expect(readUnits[k], model::CutToWidth(TrimmedText(units[k]), model::UnitTextWidth),
                 "basic unit", k + 1);
    }
}

// Restraints and elastic supports of every node in use; coordinates of the nodes written, the
// others not given.
void CompareNodes(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const int dof = written.General.DofPerNode;
    // Only nodes within the mark that have all their coordinates are written. lastCoordinates
    // follows the last such node, and the read mark must match it.
    const int coordinatesWithin = LastIndexWithin(written.CoordinatesMark, written.NodeTable);
    int lastCoordinates = 0;
    for (int i = 1; i <= written.General.NodeCount; ++i) {
        const model::NodeRecord& w = written.NodeTable[i];
        const model::NodeRecord& r = read.NodeTable[i];
        const bool hasCoordinates = i <= coordinatesWithin && CoordinatesComplete(w, dof);
        lastCoordinates = hasCoordinates ? i : lastCoordinates;
        // Only the first dof entries of each per-node array are compared.
        for (std::size_t k = 0; k < static_cast<std::size_t>(dof); ++k) {
            d.Expect(r.Restraint[k], w.Restraint[k], "restraint of node", i);
            d.Expect(r.ElasticConstant[k], FileValue(w.ElasticConstant[k]),
                     "elastic constant of node", i);
            d.Expect(r.Coordinate[k], hasCoordinates ? FileValue(w.Coordinate[k]) : model::NotGiven,
                     "coordinate of node", i);
        }
        // The flag read must match whether the written constants amount to a support, not the flag
        // written.
        d.Expect(r.ElasticSupportFlag, model::HasElasticSupport(w, dof), "elastic support of node",
                 i);
    }
    d.Expect(read.CoordinatesMark, lastCoordinates, "CoordinatesMark");
    d.Expect(read.General.RestrainedNodeCount, model::RestrainedNodes(written),
             "RestrainedNodeCount");
    d.Expect(read.General.ElasticSupportCount, model::ElasticSupportNodes(written),
             "ElasticSupportCount");
}

// The ways of the nodes written; the others have their ways not given.
void CompareWays(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const model::GeneralData& general = written.General;
    // This is how many ways are read per node; a node left out of the file is expected to hold
    // that many {-1,-1} ways.
    const int ways = model::WaysWalked(general);
    const int within = LastIndexWithin(written.NodeTopologyMark, written.NodeTable);
    int last = 0;
    for (int i = 1; i <= general.NodeCount; ++i) {
        const std::span<const model::Way> w = written.NodeTable.Ways(i);
        const bool inFile = i <= within && WaysValid(w, ways, general.ElementCount);
        last = inFile ? i : last;
        const std::vector<model::Way> expected =
            inFile ? std::vector<model::Way>(w.begin(), w.begin() + ways)
                   : std::vector<model::Way>(static_cast<std::size_t>(ways), model::Way{-1, -1});
        const std::span<const model::Way> r = read.NodeTable.Ways(i);
        d.Expect(std::vector<model::Way>(r.begin(), r.end()), expected, "ways of node", i);
    }
    d.Expect(read.NodeTopologyMark, last, "NodeTopologyMark");
}

// The end nodes of the elements written; the others have none (0).
void CompareEndNodes(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const model::GeneralData& general = written.General;
    const int within = LastIndexWithin(written.ElementTopologyMark, written.ElementTable);
    int last = 0;
    for (int e = 1; e <= general.ElementCount; ++e) {
        const model::ElementRecord& w = written.ElementTable[e];
        // An element counts as written only within the mark and with end nodes given for the node
        // count; any other element reads back 0 at both ends.
        const bool inFile = e <= within && EndNodesGiven(w, general.NodeCount);
        last = inFile ? e : last;
        d.Expect(read.ElementTable[e].LeftNode, inFile ? w.LeftNode : 0, "left node of element", e);
        d.Expect(read.ElementTable[e].RightNode, inFile ? w.RightNode : 0, "right node of element",
                 e);
    }
    d.Expect(read.ElementTopologyMark, last, "ElementTopologyMark");
}

// The groups written, in their order, numbered again from 1.
void CompareGroups(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const int within = LastIndexWithin(written.ElementGroupCount, written.ElementTable);
    int k = 0;
    for (int row = 1; row <= within; ++row) {
        const model::ElementRecord& w = written.ElementTable[row];
        // Rows without a group are skipped, so the groups read are packed from row 1. Groups
        // written in rows 1 and 3 read back in rows 1 and 2, with an expected count of 2.
        if (!GroupGiven(w)) {
            continue;
        }
        // The loop stops once the read table has no row left for the next group.
        if (++k > read.ElementTable.size()) {
            break;
        }
        const model::ElementRecord& r = read.ElementTable[k];
        d.Expect(r.GroupFrom, w.GroupFrom, "first element of group", k);
        d.Expect(r.GroupTo, w.GroupTo, "last element of group", k);
        d.Expect(r.Area, FileValue(w.Area), "area of group", k);
        d.Expect(r.InitialAxialForce, FileValue(w.InitialAxialForce), "axial force of group", k);
    }
    d.Expect(read.ElementGroupCount, k, "ElementGroupCount");
}

// The materials written up to the mark, material 1 without compression; the others cleared.
void CompareMaterials(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    const int within = LastIndexWithin(written.MaterialMark, written.MaterialTable);
    int last = 0;
    // Every material slot is compared, each one not written against a default record.
    for (int m = 1; m <= model::MaterialCount; ++m) {
        const model::MaterialRecord& w = written.MaterialTable[m];
        model::MaterialRecord expected;
        // A material counts as written only within the mark and with a non-zero MaxElementIndex.
        if (m <= within && w.MaxElementIndex != 0) {
            last = m;
            expected.MaxElementIndex = w.MaxElementIndex;
            expected.MassDensity = FileValue(w.MassDensity);
            for (std::size_t k = 0; k < model::SlopeCount; ++k) {
                expected.TensionModulus[k] = FileValue(w.TensionModulus[k]);
                expected.TensionSigma[k] = FileValue(w.TensionSigma[k]);
                // Material 1 is read without compression, so its compression values are expected
                // to be 0.
                expected.CompressionModulus[k] = m == 1 ? 0 : FileValue(w.CompressionModulus[k]);
                expected.CompressionSigma[k] = m == 1 ? 0 : FileValue(w.CompressionSigma[k]);
            }
        }
        d.Expect(read.MaterialTable[m], expected, "material", m);
    }
    d.Expect(read.MaterialMark, last, "MaterialMark");
}

void CompareStores(const ProblemStore& written, const ProblemStore& read, Differences& d) {
    CompareGeneral(written, read, d);
    if (d.Any()) {
        return;  // the tables of other counts cannot be compared
    }
    CompareNodes(written, read, d);
    // Incident-elements input (0) carries ways; any other input carries end nodes.
    if (written.General.TopologyInput == 0) {
        CompareWays(written, read, d);
    } else {
        CompareEndNodes(written, read, d);
    }
    CompareGroups(written, read, d);
    CompareMaterials(written, read, d);
    d.Expect(read.LoadDone, true, "LoadDone");
}

// What Create writes: the sections checked first, which may set their marks.
std::string Created(ProblemStore& store, Language language, const WrittenAt& time) {
    const SectionErrors errors = ValidateSections(store);
    return GeometryFileText(store, errors, language, time);
}

// The first line where two texts part, for a report that fits on a screen.
std::string FirstDifferentLine(const std::string& first, const std::string& second) {
    // getline splits at LF, so each CRLF line keeps its CR in both texts, which leaves the
    // comparison unchanged.
    std::istringstream a(first);
    std::istringstream b(second);
    std::string lineA;
    std::string lineB;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (moreA != moreB || lineA != lineB) {
            return "line " + std::to_string(n) + ":\n  first:  " + (moreA ? lineA : "(end)") +
                   "\n  second: " + (moreB ? lineB : "(end)");
        }
        // Both texts ended on the same line number with every line equal.
        if (!moreA) {
            return "no line";
        }
    }
}

// Each problem comes from its own seed, so a failing one is made again from the seed named.
constexpr std::uint32_t FirstSeed = 1;
// Together with FirstSeed, this gives 2000 problems, seeds 1 to 2000.
constexpr std::uint32_t ProblemCount = 2000;
// Stopping after this many failing seeds keeps a broken reader from flooding the report.
constexpr int FailuresReported = 5;

TEST(GeometryFileRoundTrip, WrittenReadAndWrittenAgainIsTheSameFileAndTheSameProblem) {
    int failures = 0;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + ProblemCount; ++seed) {
        RandomSource random(seed);
        ProblemStore written = RandomProblem(random);
        const Language language = RandomLanguage(random);
        const WrittenAt time = RandomTime(random);
        // A piece size between 100 and 70000 bytes lets lines fall across the pieces the reader is
        // supplied.
        const auto piece = static_cast<std::size_t>(random.Between(100, 70000));

        const std::string first = Created(written, language, time);
        LineReader lines(InPieces(first, piece));
        std::optional<LoadedProblem> loaded =
            ReadGeometryFile(lines, [](const model::GeneralData&) { return true; });
        std::string failure;
        if (!loaded) {
            failure = "\nthe file written does not load";
        } else {
            ProblemStore& read = loaded->Store;
            // LOAD names the problem after the file it chose.
            read.General.GeometryFileName = written.General.GeometryFileName;
            Differences differences;
            CompareStores(written, read, differences);
            if (differences.Any()) {
                failure += "\nread back differs:" + differences.Named();
            }
            // Written again from the store read, with the same language and time, the text must
            // equal the first one byte for byte.
            const std::string second = Created(read, language, time);
            if (second != first) {
                failure += "\nwritten again differs at " + FirstDifferentLine(first, second);
            }
            if (!loaded->PassedOver.empty()) {
                // Only the first passed-over line is reported, with its number and reason.
                failure += "\nline " + std::to_string(loaded->PassedOver.front().Line) +
                           " passed over: " + loaded->PassedOver.front().Reason;
            }
        }
        if (!failure.empty()) {
            ADD_FAILURE() << "problem of seed " << seed << " (" << written.General.NodeCount
                          << " nodes, " << written.General.ElementCount << " elements)" << failure;
            if (++failures == FailuresReported) {
                // Returning ends the whole test, leaving the remaining seeds unchecked.
                return;
            }
        }
    }
}

}  // namespace
}  // namespace quillon::geometry_file
