/*
 * Tests ReadGeometryFile, which turns the text of a Geometry File into a problem store plus the
 * lines it passed over, or into nothing when the file cannot load. Read feeds a text through a
 * TextSupplier into a LineReader, the same path a file on disk takes, and Loaded keeps only the
 * store. Written runs ValidateSections and then GeometryFileText, as Create does, so that a store
 * can be compared as the text it writes. The tests cover several things: fixtures written back
 * byte for byte, a second Create as a fixed point, reading by position, each section's handling of
 * out-of-table lines and unconvertible numbers, and the inputs that abandon a load.
 */
#include "geometry_file/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "model/topology_conversion.h"

#include "geometry_file/writer.h"
#include "test_problems.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

// Accepts any counts, so only the text decides whether a read succeeds.
const CountsCheck AnyCounts = [](const model::GeneralData&) { return true; };

std::optional<LoadedProblem> Read(std::string_view text, const CountsCheck& fits = AnyCounts) {
    LineReader lines(TextSupplier(text));
    return ReadGeometryFile(lines, fits);
}

// A failed read is recorded as a test failure, yet an empty store is still returned so the calling
// test runs on and reports its own mismatches.
ProblemStore Loaded(std::string_view text) {
    std::optional<LoadedProblem> loaded = Read(text);
    EXPECT_TRUE(loaded.has_value());
    return loaded ? std::move(loaded->Store) : ProblemStore{};
}

// The store is a copy, so whatever the validation changes in it stays out of the caller's store.
std::string Written(ProblemStore store, Language language, const WrittenAt& time) {
    const SectionErrors errors = ValidateSections(store);
    return GeometryFileText(store, errors, language, time);
}

// Splits only at CRLF, the line end of a written file. Text after the last CRLF is dropped, and
// text with bare LF line ends gives no lines at all. For "a\r\nb" the first find stops at 1 and
// pushes "a", the next find fails, and the result is {"a"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The file name and the time a fixture was written with, from its last two lines.
void NameAndTimeOf(const std::string& text, std::string& name, WrittenAt& time) {
    const std::vector<std::string> lines = Lines(text);
    // A failed ASSERT ends only this helper; the caller goes on with name and time as they were.
    ASSERT_GE(lines.size(), 2u);
    const std::string& end = lines[lines.size() - 2];
    // The name is whatever follows the first ": " on the end-of-file line, the line before last.
    name = end.substr(end.find(": ") + 2);
    // All six fields of the last line must convert, read as day/month/year hour:minute:second.
    ASSERT_EQ(std::sscanf(lines.back().c_str(), "%d/%d/%d %d:%d:%d", &time.Day, &time.Month,
                          &time.Year, &time.Hour, &time.Minute, &time.Second),
              6);
}

// A small end-nodes problem of two degrees of freedom, a line for each section.
constexpr std::string_view Small =
    "// header\n"
    "Small\n"
    "4   3   2   1   0   0\n"
    "3  5   1  1\n"
    "Elastic_Supports:\n"
    "2   100.            0.\n"
    "Basic_Units:\n"
    "m\n"
    "m2\n"
    "kN\n"
    "Node&Coordinates:\n"
    "1    0.              0.\n"
    "3    2.5             1.\n"
    "Element&Topology:\n"
    "1   1   2\n"
    "2   2   3\n"
    "Element_Data:\n"
    "1  3   0.5  -2.\n"
    "Materials:\n"
    "1   3   7.85\n"
    "0.21E+09  235.  0.  0.  0.  0.  0.  0.  0.  0.\n"
    "End_of_File: small.dat\n";

TEST(ReadGeometryFile, WritesBackEveryFixtureByteForByte) {
    const std::pair<const char*, Language> fixtures[] = {
        {"example_en.dat", Language::English},
        {"example_ro.dat", Language::Romanian},
        {"frame_en.dat", Language::English},
        {"frame_incomplete_ro.dat", Language::Romanian},
    };
    for (const auto& [fixture, language] : fixtures) {
        SCOPED_TRACE(fixture);
        // The fixture's own name and time go back into the write, the name set on the store here,
        // so any difference left lies in what the read took from the text.
        const std::string text = FixtureText(fixture);
        std::string name;
        WrittenAt time;
        NameAndTimeOf(text, name, time);
        ProblemStore store = Loaded(text);
        store.General.GeometryFileName = name;
        // The comparison takes in the whole text, its CRLF line ends included.
        EXPECT_EQ(Written(store, language, time), text);
    }
}

// What a Create writes after a LOAD: the main dialog's update has derived the ways of an
// end-nodes problem, which sets the maximum of incident elements it writes.
std::string CreatedAfterLoad(const std::string& text, const std::string& name,
                             const WrittenAt& time) {
    ProblemStore store = Loaded(text);
    store.General.GeometryFileName = name;
    store.FileLoaded = true;
    if (store.General.TopologyInput != 0) {
        model::DeriveWays(store);
    }
    // The language is chosen from the text: the English units keyword means an English file,
    // anything else Romanian.
    const Language language =
        text.find("Basic_Units:") != std::string::npos ? Language::English : Language::Romanian;
    return Written(std::move(store), language, time);
}

// Every Geometry File kept as a fixture of the replay scripts and the unit tests.
std::vector<std::filesystem::path> AllFixtures() {
    std::vector<std::filesystem::path> files;
    // Both folders are walked through every subfolder and only .dat files are kept; the walk's
    // order does not matter, as each file is checked on its own.
    for (const char* folder : {QUILLON_GEOMETRY_FIXTURES, QUILLON_REPLAY_SCRIPTS}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".dat") {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

TEST(ReadGeometryFile, CreatedAfterALoadIsAFixedPoint) {
    const std::vector<std::filesystem::path> fixtures = AllFixtures();
    // At least eight files are required, so an empty or misplaced folder cannot pass by checking
    // nothing.
    ASSERT_GE(fixtures.size(), 8u);
    for (const std::filesystem::path& fixture : fixtures) {
        SCOPED_TRACE(fixture.string());
        // Binary mode keeps the CRLF line ends exactly as stored on every platform, so the byte
        // comparisons below see the file unchanged.
        std::ifstream in(fixture, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        std::string name;
        WrittenAt time;
        NameAndTimeOf(text, name, time);
        // The first Create works from the fixture, the second from that output, and the two must
        // agree.
        const std::string once = CreatedAfterLoad(text, name, time);
        EXPECT_EQ(CreatedAfterLoad(once, name, time), once);
        // Incident-elements input needs no derivation: the first Create gives the file back.
        if (Loaded(text).General.TopologyInput == 0) {
            EXPECT_EQ(once, text);
        }
    }
}

TEST(ReadGeometryFile, ReadsByPositionWhateverTheKeywordsSayAndLineEnds) {
    std::string english = FixtureText("frame_en.dat");
    std::string anyWords;
    for (const std::string& line : Lines(english)) {
        // A line counts as a keyword when it holds a colon, does not start with "//" and has no
        // digit. It is replaced by words without a colon, and every line is ended with a bare LF
        // instead of CRLF, so both the keywords and the line ends differ from the fixture.
        const bool keyword = line.find(':') != std::string::npos && line.find("//") != 0 &&
                             line.find_first_of("0123456789") == std::string::npos;
        anyWords += (keyword ? std::string("no numbers here") : line) + "\n";
    }
    // The fixture read and written unchanged gives the expected text, which the altered copy must
    // write too.
    const std::string expected = Written(Loaded(english), Language::English, FixtureTime);
    EXPECT_EQ(Written(Loaded(anyWords), Language::English, FixtureTime), expected);
    // Text after the last line end becomes one more line after the materials.
    EXPECT_EQ(
        Written(Loaded(FixtureText("frame_incomplete_ro.dat")), Language::English, FixtureTime),
        Written(Loaded(FixtureText("frame_incomplete_ro.dat") + "trailing"), Language::English,
                FixtureTime))
        << "whatever follows the materials is not read";
}

TEST(ReadGeometryFile, FillsTheStoreSectionBySection) {
    const ProblemStore store = Loaded(Small);
    const model::GeneralData& general = store.General;
    EXPECT_EQ(general.ProblemTitle, "Small");
    EXPECT_EQ(general.NodeCount, 4);
    EXPECT_EQ(general.TopologyInput, 1);
    EXPECT_EQ(general.LoadedTopologyInput, 1);
    // The range 3..5 runs past the four nodes: passed over.
    EXPECT_EQ(store.NodeTable[3].Restraint, (std::array<int, 3>{}));
    EXPECT_EQ(general.RestrainedNodeCount, 0);
    EXPECT_EQ(general.ElasticSupportCount, 1);
    EXPECT_TRUE(store.NodeTable[2].ElasticSupportFlag);
    EXPECT_EQ(store.NodeTable[2].ElasticConstant[0], 100.0f);
    EXPECT_EQ(store.Units.Force, "kN");
    // The derived stress unit joins the force and area units: "kN" and "m2" give "kN/m2".
    EXPECT_EQ(store.DerivedUnits.Stress, "kN/m2");
    // Two degrees of freedom give two values on the coordinate line, and the third coordinate
    // stays 0.
    EXPECT_EQ(store.NodeTable[3].Coordinate, (std::array<float, 3>{2.5f, 1.0f, 0}));
    // Nodes 2 and 4 have no coordinate line, so theirs are not given, and the mark is the last
    // node that has one, 3.
    EXPECT_EQ(store.NodeTable[2].Coordinate[0], model::NotGiven);
    EXPECT_EQ(store.NodeTable[4].Coordinate[1], model::NotGiven);
    EXPECT_EQ(store.CoordinatesMark, 3);
    EXPECT_EQ(store.ElementTopologyMark, 2);
    EXPECT_EQ(store.ElementTable[2].RightNode, 3);
    // Element 3 has no topology line and keeps 0 as its left node.
    EXPECT_EQ(store.ElementTable[3].LeftNode, 0);
    EXPECT_EQ(store.ElementGroupCount, 1);
    EXPECT_EQ(store.ElementTable[1].Area, 0.5f);
    EXPECT_EQ(store.MaterialMark, 1);
    EXPECT_EQ(store.MaterialTable[1].TensionModulus[0], 0.21E+09f);
    EXPECT_TRUE(store.LoadDone);
}

TEST(ReadGeometryFile, ListsRunOnOverLinesAndDropTheRestOfTheLastOne) {
    const std::string text =
        "Runs on\n"
        "5 4\n3 0 4 0\n"  // the counts over two lines
        "1 1 1 1 1\n"
        "3  5\n1  1  0\n"  // a range of nodes, its flags on the next line
        "Elastic_Supports:None\n"
        "Basic_Units:\nm\nm2\nkN\n"
        "Node&Coordinates:\n"
        "4    1.5   2.5\n"
        "3.5   this is dropped\n"
        "5   1 2 3\n"
        "Node&Topology:\n"
        "2   1 2   0 3\n"
        "Element_Data:\n"
        "Materials:\n"
        "1 4 7.85\n"
        "1 1 2 2 3 3 4 4 5 5\n"
        "2 4 1.5\n"
        "1 1 2 2 3 3 4 4 5 5\n"
        "6 6 7 7 8 8 9 9 10 10\n";
    const ProblemStore store = Loaded(text);
    EXPECT_EQ(store.General.NodeCount, 5);
    EXPECT_EQ(store.General.MaxIncidentElements, 4);
    EXPECT_EQ(store.General.RestrainedNodeCount, 4);  // node 1, and 3 to 5
    // The range 3..5 takes its flags from the next line, 1 1 0.
    EXPECT_EQ(store.NodeTable[4].Restraint, (std::array<int, 3>{1, 1, 0}));
    // Node 4's third coordinate, 3.5, comes from the next line; the words after it on that line
    // are dropped.
    EXPECT_EQ(store.NodeTable[4].Coordinate, (std::array<float, 3>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(store.NodeTable[5].Coordinate, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(store.CoordinatesMark, 5);
    const auto held = [&store](int node) {
        const std::span<const model::Way> ways = store.NodeTable.Ways(node);
        return std::vector<model::Way>(ways.begin(), ways.end());
    };
    // Node 2's four numbers give its two ways, {1,2} and {0,3}.
    EXPECT_EQ(held(2), (std::vector<model::Way>{{1, 2}, {0, 3}}));
    // A node without a topology line has its ways not given.
    EXPECT_EQ(held(1), (std::vector<model::Way>{{-1, -1}, {-1, -1}}));
    EXPECT_EQ(store.NodeTopologyMark, 2);
    // A group section with no lines gives no groups.
    EXPECT_EQ(store.ElementGroupCount, 0);
    EXPECT_EQ(store.MaterialMark, 2);
    // Material 1 reads no compression line, so its compression stays 0; material 2 reads one,
    // whose last value, 10, ends up in CompressionSigma[4].
    EXPECT_EQ(store.MaterialTable[1].CompressionModulus[0], 0);
    EXPECT_EQ(store.MaterialTable[2].CompressionSigma[4], 10.0f);
}

// Ranges laid over each other in any order: every node has the flags of the last line whose range
// holds it, a later line of zeros frees its nodes again, and a range whose last node comes before
// its first holds none. Only nodes left with a flag count as restrained.
TEST(ReadGeometryFile, ALaterRestraintLineOverwritesAnEarlierOne) {
    const std::string text =
        "Overlaps\n"
        "12   1   3   1   0   0\n"
        "2  11   1  1  1\n"
        "5   7   0  0  0\n"  // frees 5 to 7 again
        "1   3   0  1  0\n"
        "6   6   1  0  0\n"
        "9  12   0  0  1\n"
        "10  4   1  1  1\n"  // backwards: no node
        "3   3   1  1  0\n"
        "Elastic_Supports:None\n"
        "Basic_Units:\nm\nm2\nkN\n"
        "Node&Coordinates:\n";
    const ProblemStore store = Loaded(text);
    using Flags = std::array<int, 3>;
    // Node 3, traced: 2..11 sets 1 1 1, 1..3 sets 0 1 0, and 3..3 leaves 1 1 0. Node 6 is freed by
    // 5..7 and flagged again by 6..6, ending at 1 0 0.
    const Flags expected[] = {
        {0, 1, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0},
        {0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1},
    };
    for (int node = 1; node <= 12; ++node) {
        EXPECT_EQ(store.NodeTable[node].Restraint, expected[node - 1]) << "node " << node;
    }
    EXPECT_EQ(store.General.RestrainedNodeCount, 10);  // all but 5 and 7
}

TEST(ReadGeometryFile, PassesOverLinesBeyondTheTables) {
    const std::string text =
        "Out of range\n"
        "3   2   2   1   0   0\n"
        "9  9   1  1\n"
        "2  2   1  0\n"
        "Elastic_Supports:\n"
        "0   5.  5.\n"
        "Basic_Units:\n\n\n\n"
        "Node&Coordinates:\n"
        "7    1.  1.\n"
        "2    4.  5.\n"
        "Element&Topology:\n"
        "3   1   2\n"
        "1   1   2\n"
        "Element_Data:\n"
        "1 1 1. 0.\n"
        "2 2 1. 0.\n"
        "1 2 9. 0.\n"
        "Materials:\n"
        "6 2 1.\n"
        "1 1 1 1 1 1 1 1 1 1\n"
        "1 1 1 1 1 1 1 1 1 1\n"
        "2 2 8.\n"
        "1 1 2 2 3 3 4 4 5 5\n"
        "xx\n";
    // Read is used rather than Loaded to reach the passed-over lines.
    const std::optional<LoadedProblem> loaded = Read(text);
    ASSERT_TRUE(loaded);
    const ProblemStore& store = loaded->Store;
    EXPECT_EQ(store.NodeTable[2].Restraint[0], 1);
    // The only support line names node 0, so it is passed over.
    EXPECT_EQ(store.General.ElasticSupportCount, 0);
    EXPECT_EQ(store.NodeTable[2].Coordinate[1], 5.0f);
    EXPECT_EQ(store.CoordinatesMark, 2);
    EXPECT_EQ(store.ElementTable[1].RightNode, 2);
    EXPECT_EQ(store.ElementTopologyMark, 1);
    EXPECT_EQ(store.ElementGroupCount, 2);
    EXPECT_EQ(store.ElementTable[2].GroupTo, 2);
    // Material 2's compression slopes fail on "xx": it is cleared and the loop ends.
    EXPECT_EQ(store.MaterialMark, 0);
    EXPECT_EQ(store.MaterialTable[2].MaxElementIndex, 0);
    const std::vector<int> passedOver = [&] {
        std::vector<int> lines;
        for (const PassedOverLine& line : loaded->PassedOver) {
            lines.push_back(line.Line);
        }
        return lines;
    }();
    EXPECT_EQ(passedOver, (std::vector<int>{3, 6, 12, 15, 20, 22}));
}

// A real no float holds fails to read like any other non-number, in every section that holds
// reals: its line is passed over as damaged (the files below end with it, but for the supports),
// so the store never holds an infinity or a value held at the largest float, and the file written
// from it neither.
TEST(ReadGeometryFile, EndsAListAtARealNoFloatHolds) {
    const std::string counts = "Beyond\n3   2   2   1   0   0\n";
    const std::string supports = "Elastic_Supports:\n1   5.  0.\n";
    const std::string units = "Basic_Units:\nm\nm2\nkN\n";
    const std::string coordinates = "Node&Coordinates:\n1    1.  2.\n";
    const std::string upToElements = counts + supports + units + coordinates +
                                     "Element&Topology:\n1   1   2\nElement_Data:\n1 1 2. 0.\n";
    struct Case {
        std::string Text;
        int Supports;
        int CoordinatesMark;
        int Groups;
        int MaterialMark;
    };
    const Case cases[] = {
        {counts + supports + "2   -0.1E+40  5.\n" + units + coordinates, 1, 1, 0, 0},
        {counts + supports + units + coordinates + "2    1.  1D400\n", 1, 1, 0, 0},
        {upToElements + "2 2 1e39 0.\n", 1, 1, 1, 0},
        {upToElements + "2 2 1. -1e39\n", 1, 1, 1, 0},
        {upToElements + "Materials:\n1 2 7.\n1 1 2 2 3 3 4 4 5 5\n2 2 3.4028236e38\n", 1, 1, 1, 1},
        {upToElements + "Materials:\n1 2 7.\n1 1 2 2 3 3 4 4 5 5\n2 2 3.\n1 1 2 -1e39\n", 1, 1, 1,
         1},
    };
    // Flags a value that is infinite, NaN or exactly the largest float.
    const auto held = [](float x) {
        return !std::isfinite(x) || std::fabs(x) == std::numeric_limits<float>::max();
    };
    for (const Case& c : cases) {
        // Each case is named by its last line, the one holding the real that fails.
        SCOPED_TRACE(c.Text.substr(c.Text.rfind('\n', c.Text.size() - 2) + 1));
        const std::optional<LoadedProblem> loaded = Read(c.Text);
        ASSERT_TRUE(loaded);
        const ProblemStore& store = loaded->Store;
        // Exactly one line is passed over in each case, and the counts and marks read before it
        // stay as they were.
        EXPECT_EQ(loaded->PassedOver.size(), 1u);
        EXPECT_EQ(store.General.ElasticSupportCount, c.Supports);
        EXPECT_EQ(store.CoordinatesMark, c.CoordinatesMark);
        EXPECT_EQ(store.ElementGroupCount, c.Groups);
        EXPECT_EQ(store.MaterialMark, c.MaterialMark);
        for (int node = 1; node <= store.NodeTable.size(); ++node) {
            const model::NodeRecord& record = store.NodeTable[node];
            EXPECT_FALSE(std::any_of(record.Coordinate.begin(), record.Coordinate.end(), held));
            EXPECT_FALSE(
                std::any_of(record.ElasticConstant.begin(), record.ElasticConstant.end(), held));
        }
        for (int element = 1; element <= store.ElementTable.size(); ++element) {
            EXPECT_FALSE(held(store.ElementTable[element].Area));
            EXPECT_FALSE(held(store.ElementTable[element].InitialAxialForce));
        }
        for (int m = 1; m <= store.MaterialTable.size(); ++m) {
            const model::MaterialRecord& material = store.MaterialTable[m];
            EXPECT_FALSE(held(material.MassDensity));
            EXPECT_FALSE(
                std::any_of(material.TensionSigma.begin(), material.TensionSigma.end(), held));
        }
        const std::string written = Written(store, Language::English, WrittenAt{});
        // These words would show an infinity, a NaN or an exponent of 39 or 40 in the written
        // text.
        for (const char* word : {"Infinity", "NaN", "E+39", "E+40"}) {
            EXPECT_EQ(written.find(word), std::string::npos) << word;
        }
    }
}

// The main dialog takes a negative maximum and Create writes it, so a file with one loads; in
// incident-elements input it gives no ways to read or walk.
TEST(ReadGeometryFile, KeepsANegativeMaximumOfIncidentElements) {
    const ProblemStore store = Loaded(
        "T\n3 2 2 0 -4 0\nElastic_Supports:None\nBasic_Units:\nm\nm2\nkN\n"
        "Node&Coordinates:\n1 0. 0.\nNode&Topology:\n2\n3\nElement_Data:\n1 2 1. 0.\n");
    EXPECT_EQ(store.General.MaxIncidentElements, -4);
    // With a negative maximum no ways are kept per node, yet the two node topology lines still set
    // the mark, here 3.
    EXPECT_EQ(store.WaysPerNode, 0);
    EXPECT_TRUE(store.NodeTable.Ways(2).empty());
    EXPECT_EQ(store.NodeTopologyMark, 3);
    EXPECT_EQ(store.ElementGroupCount, 1);
    const std::string written = Written(store, Language::English, WrittenAt{});
    // The counts line is written back as read, the -4 included, with three blanks between fields.
    EXPECT_NE(written.find("\r\n3   2   2   0   -4   0\r\n"), std::string::npos) << written;
}

TEST(ReadGeometryFile, AbandonsAFileItCannotLoad) {
    struct Case {
        const char* What;
        std::string Text;
    };
    const std::string units = "Elastic_Supports:None\nBasic_Units:\nm\nm2\nkN\n";
    const Case cases[] = {
        {"empty", ""},
        {"only comments", "// a\n// b\n"},
        {"counts that do not convert", "T\n3 2 2 1 zero 0\n" + units + "X\n"},
        {"too few counts", "T\n3 2 2\n"},
        {"a negative count", "T\n-3 2 2 1 0 0\n" + units + "X\n"},
        {"degrees of freedom 4", "T\n3 2 4 1 0 0\n" + units + "X\n"},
        {"ends in the units", "T\n3 2 2 1 0 0\nElastic_Supports:None\nBasic_Units:\nm\n"},
        {"ends before the coordinates", "T\n3 2 2 1 0 0\n" + units},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Read(c.Text).has_value()) << c.What;
    }
    // Ending right after the coordinates keyword is enough to load, while each case above that
    // ends earlier is not.
    const std::string loadable = "T\n3 2 2 1 0 0\n" + units + "Node&Coordinates:\n";
    EXPECT_TRUE(Read(loadable).has_value());
    // The caller's check sees the counts read and can refuse them, which abandons the load.
    EXPECT_FALSE(Read(loadable, [](const model::GeneralData&) { return false; }).has_value())
        << "counts refused by the caller";

    // A read that fails part way.
    int calls = 0;
    // The supplier fills at most size bytes of into and returns how many it gave, or nullopt for a
    // failed read.
    LineReader failing(
        [&calls, &loadable](char* into, std::size_t size) -> std::optional<std::size_t> {
            if (calls++ > 0) {
                return std::nullopt;
            }
            // The first call gives all of the loadable text except its last three bytes and the
            // second call fails, so the load fails even though its start was good.
            const std::size_t count = std::min(size, loadable.size() - 3);
            loadable.copy(into, count);
            return count;
        });
    EXPECT_FALSE(ReadGeometryFile(failing, AnyCounts).has_value());
}

TEST(ReadGeometryFile, TitlesAreCommentsAfterDoubleSlashAndWrittenSoTheyLoadBack) {
    // An empty first line gives an empty title.
    EXPECT_EQ(Loaded("\n3 2 2 1 0 0\nE:\nU:\n\n\n\nC:\n").General.ProblemTitle, "");
    // The CR of a CRLF line end is not part of the title.
    EXPECT_EQ(
        Loaded("CR LF\r\n3 2 2 1 0 0\r\nE:\r\nU:\r\nm\r\n\r\n\r\nC:\r\n").General.ProblemTitle,
        "CR LF");
    // 80 characters, counted as characters.
    const std::string eighty = std::string(79, 'a') + "é";
    // An 81-character title line is cut to its first 80 characters.
    EXPECT_EQ(Loaded(eighty + "é\n3 2 2 1 0 0\nE:\nU:\n\n\n\nC:\n").General.ProblemTitle, eighty);

    // A title that would read as a comment is written with one blank more in front, which the
    // read takes off again, also at the full width and after blanks of the title's own.
    const std::string titles[] = {"// not a comment", "  // after blanks",
                                  "//" + std::string(77, 'w') + "é", " //" + std::string(77, 'b')};
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        ProblemStore store = ExampleProblem();
        store.General.ProblemTitle = title;
        const std::string text = Written(store, Language::English, FixtureTime);
        // The written line is the title with one blank in front.
        EXPECT_NE(text.find("\r\n " + title + "\r\n"), std::string::npos);
        EXPECT_EQ(Loaded(text).General.ProblemTitle, title);
    }
    // A hand-written line with a blank before "//" is a title too, with its one leading blank
    // taken off.
    EXPECT_EQ(Loaded(" // hand written\n3 2 2 1 0 0\nE:\nU:\n\n\n\nC:\n").General.ProblemTitle,
              "// hand written");
}

}  // namespace
}  // namespace quillon::geometry_file
