/*
 * Checks the text GeometryFileText builds from a ProblemStore, the SectionErrors that
 * ValidateSections finds in it, a language and a time stamp. Problems from test_problems.h are
 * changed case by case, and the text is split on CR LF and compared with byte fixtures, with the
 * error block that follows the first two lines, with the counts line and the widths of node and
 * maximum fields, and with the end line and stamp. The last test sets counts and marks past the
 * tables to show that only existing rows are written and the rest counts as not given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "geometry_file/writer.h"
#include "test_problems.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

// Splits on CR LF alone: a lone LF stays inside its line, and text after the last CR LF fails the
// expectation.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

// Validates first so that the error block matches the store, as the writer is given it when a file
// is saved.
std::vector<std::string> FileLines(ProblemStore store, Language language = Language::English) {
    const SectionErrors errors = ValidateSections(store);
    return LinesOf(GeometryFileText(store, errors, language, FixtureTime));
}

// Changes four values of the frame problem; its Romanian fixture holds the text with whatever
// error block they cause.
ProblemStore IncompleteFrame() {
    ProblemStore store = FrameProblem();
    store.NodeTable[6].Coordinate[2] = model::NotGiven;
    store.NodeTable.Ways(8)[1] = {-1, -1};
    store.ElementGroupCount = 2;
    store.MaterialMark = 1;
    return store;
}

TEST(GeometryFileTextTest, MatchesTheFixturesByteForByte) {
    struct Case {
        std::string Fixture;
        std::function<ProblemStore()> Problem;
        Language FileLanguage;
        WrittenAt Time;
    };
    // Single-digit time fields check the stamp's zero padding against the fixtures.
    const WrittenAt earlyMorning{3, 2, 2027, 9, 5, 0};
    const Case cases[] = {
        {"example_en.dat", ExampleProblem, Language::English, FixtureTime},
        {"example_ro.dat", ExampleProblem, Language::Romanian, FixtureTime},
        {"frame_en.dat", FrameProblem, Language::English, earlyMorning},
        {"frame_incomplete_ro.dat", IncompleteFrame, Language::Romanian, earlyMorning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        ProblemStore store = c.Problem();
        const SectionErrors errors = ValidateSections(store);
        // Compared whole, so every field width, line end and the error block must match the
        // fixture byte for byte.
        EXPECT_EQ(GeometryFileText(store, errors, c.FileLanguage, c.Time), FixtureText(c.Fixture));
    }
}

TEST(GeometryFileTextTest, ErrorBlockNamesExactlyTheSectionsInError) {
    struct Case {
        std::string Section;
        std::function<ProblemStore()> Problem;
        std::string English;
        std::string Romanian;
    };
    // Each case spoils one section of an otherwise sound problem, so the block must name that
    // section alone.
    const Case cases[] = {
        {"coordinates",
         [] {
             ProblemStore store = ExampleProblem();
             store.NodeTable[2].Coordinate[1] = model::NotGiven;
             return store;
         },
         "// Node&Coordinates.", "// Nod&Coordonate."},
        {"node topology",
         [] {
             ProblemStore store = FrameProblem();
             store.NodeTable.Ways(4)[0] = {-1, -1};
             return store;
         },
         "// Node&Topology.", "// Nod&Topologie."},
        {"element topology",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementTable[2].LeftNode = -1;
             return store;
         },
         "// Element&Topology.", "// Element&Topologie."},
        {"element data",
         [] {
             ProblemStore store = ExampleProblem();
             store.ElementGroupCount = 0;
             return store;
         },
         "// Element_Data.", "// Date_Elemente."},
        {"materials",
         [] {
             ProblemStore store = ExampleProblem();
             store.MaterialTable[1].MaxElementIndex = 1;
             return store;
         },
         "// Materials", "// Materiale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Section);
        const auto english = FileLines(c.Problem());
        ASSERT_GE(english.size(), 6u);
        // The block fills entries 2 to 5 of the split text, after the first two lines: heading,
        // the one section named, the request to correct, and a bare comment line.
        EXPECT_EQ(std::vector<std::string>(english.begin() + 2, english.begin() + 6),
                  (std::vector<std::string>{
                      "// ERROR. Missing or Invalid Data in Section(s):", c.English,
                      "// Please correct the file before using it with VOR Program.", "//"}));

        const auto romanian = FileLines(c.Problem(), Language::Romanian);
        ASSERT_GE(romanian.size(), 6u);
        // The Romanian heading keeps its English second half, as the writer emits it.
        EXPECT_EQ(std::vector<std::string>(romanian.begin() + 2, romanian.begin() + 6),
                  (std::vector<std::string>{
                      "// EROARE. Missing or Invalid Data in Section(s):", c.Romanian,
                      "// Corectati fisierul inainte de utilizare in programul VOR.", "//"}));
    }
}

// The example grown to more nodes, of which nodes 1 to 3 are the example's.
TEST(GeometryFileTextTest, NodeFieldsWidenWithTheNodeCount) {
    struct Case {
        int NodeCount;
        std::string Counts;
        std::string Restraint;
        std::string Coordinates;
    };
    // With 9 nodes a node number takes one column and with 10 two, so the node number on the
    // restraint and coordinate lines gains a leading space.
    const Case cases[] = {
        {9, "9   2   2   1   0   0", "3  3   0  1", "3    5.              0."},
        {10, "10   2   2   1   0   0", " 3   3   0  1", " 3    5.              0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NodeCount);
        ProblemStore store = ExampleProblem();
        store.General.NodeCount = c.NodeCount;
        // The table is grown to the new count with the example's three nodes first and the rest
        // left as a default record holds them.
        model::NodeRecordTable nodes(c.NodeCount);
        std::copy(store.NodeTable.begin(), store.NodeTable.end(), nodes.begin());
        store.NodeTable = nodes;
        const auto lines =
            LinesOf(GeometryFileText(store, SectionErrors{}, Language::English, FixtureTime));
        ASSERT_GE(lines.size(), 17u);
        EXPECT_EQ(lines[5], c.Counts);
        EXPECT_EQ(lines[7], c.Restraint);
        EXPECT_EQ(lines[16], c.Coordinates);
    }
}

TEST(GeometryFileTextTest, MaxIncidentElementsTakesAsManyColumnsAsItsValue) {
    struct Case {
        int MaxIncidentElements;
        std::string Field;
    };
    // A negative value has no such width and is written in its own digits.
    const Case cases[] = {{0, "0"}, {4, "   4"}, {6, "     6"}, {-4, "-4"}, {-13, "-13"}};
    for (const Case& c : cases) {
        ProblemStore store = ExampleProblem();
        store.General.MaxIncidentElements = c.MaxIncidentElements;
        const auto lines = FileLines(store);
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[5], "3   2   2   1   " + c.Field + "   0") << c.MaxIncidentElements;
    }
}

// Where the maximum is derived from the end nodes (a loaded problem by end nodes), the counts line
// holds what the elements written need, also when the end nodes changed since it was derived;
// elements the file leaves out take no part. A typed maximum is written as typed.
TEST(GeometryFileTextTest, ADerivedMaximumIsThatOfTheEndNodesWritten) {
    struct Case {
        std::string Name;
        bool Loaded;
        std::function<void(ProblemStore&)> Change;
        std::string Field;
    };
    const Case cases[] = {
        {"typed", false, [](ProblemStore&) {}, "0"},
        {"typed, whatever the end nodes", false,
         [](ProblemStore& store) {
             store.ElementTable[2] = {1, 3};
         },
         "0"},
        {"one element on each side of a node", true, [](ProblemStore&) {}, " 2"},
        {"two elements leave node 1", true,
         [](ProblemStore& store) {
             // Element 2 now runs from node 1 to node 3, so the derived maximum becomes 4, written
             // in four columns.
             store.ElementTable[2] = {1, 3};
         },
         "   4"},
        {"an element with one end node is not in the file", true,
         [](ProblemStore& store) {
             store.ElementTable[2] = {1, 0};
         },
         " 2"},
        {"an element ending beyond the nodes is not in the file", true,
         [](ProblemStore& store) {
             store.ElementTable[2] = {1, 4};
         },
         " 2"},
        {"no element in the file", true,
         [](ProblemStore& store) {
             // One element has a negative end node and the other none, so no element is written
             // and the derived maximum is 0.
             store.ElementTable[1] = {-1, 2};
             store.ElementTable[2] = {0, 0};
         },
         "0"},
    };
    for (const Case& c : cases) {
        ProblemStore store = ExampleProblem();
        // FileLoaded together with LoadedTopologyInput marks the maximum as derived from the end
        // nodes; not loaded, the typed 0 is written.
        store.FileLoaded = c.Loaded;
        store.General.LoadedTopologyInput = c.Loaded ? 1 : 0;
        c.Change(store);
        const auto lines = FileLines(store);
        // The counts line is found after the title, since a case may add an error block before it.
        const auto title = std::ranges::find(lines, "My Problem");
        ASSERT_LT(title + 1, lines.end()) << c.Name;
        EXPECT_EQ(title[1], "3   2   2   1   " + c.Field + "   0") << c.Name;
    }
}

TEST(GeometryFileTextTest, EndLineAndTimeStampKeepTheirWidths) {
    ProblemStore store = ExampleProblem();
    // A 300-byte name: the end line is cut to 260 characters, 13 of them for "End_of_File: ".
    const std::string longName = "/" + std::string(299, 'd');
    store.General.GeometryFileName = longName;
    // A year below 1000 is padded to four digits.
    auto lines = LinesOf(GeometryFileText(store, {}, Language::English, {1, 1, 999, 0, 0, 0}));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], ("End_of_File: " + longName).substr(0, 260));
    EXPECT_EQ(lines.back(), "01/01/0999   00:00:00");

    // The width counts characters: a two-byte 260th character is kept whole.
    const std::string accented = "/" + std::string(245, 'd') + "\xC3\xA9";
    store.General.GeometryFileName = accented + "x.dat";
    lines = LinesOf(GeometryFileText(store, {}, Language::English, FixtureTime));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "End_of_File: " + accented);

    // A NUL a platform call left in the name ends it.
    store.General.GeometryFileName = std::string("out.dat\0stale", 13);
    lines = LinesOf(GeometryFileText(store, {}, Language::Romanian, FixtureTime));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Sfarsit_de_fisier: out.dat");

    // A chosen name may hold a line break or a tab: the end line stays one line.
    store.General.GeometryFileName = "/Dat/a\nb\tc\r.dat";
    lines = LinesOf(GeometryFileText(store, {}, Language::English, FixtureTime));
    ASSERT_GE(lines.size(), 2u);
    // Each of the line feed, tab and carriage return becomes one space.
    EXPECT_EQ(lines[lines.size() - 2], "End_of_File: /Dat/a b c .dat");
}

// Marks and counts beyond the tables, ways lists shorter than the maximum says and degrees of
// freedom out of range: only what exists is read, and what is missing counts as not given.
TEST(GeometryFileTextTest, StaysInsideTablesWhateverTheCountsSay) {
    ProblemStore store = FrameProblem();
    // The frame's tables are far shorter than these counts and marks, and seven degrees of freedom
    // is out of range.
    store.General.NodeCount = 40;
    store.General.ElementCount = 40;
    store.General.DofPerNode = 7;
    store.General.MaxIncidentElements = 8;
    store.CoordinatesMark = 40;
    store.NodeTopologyMark = 40;
    store.ElementGroupCount = 40;
    store.MaterialMark = 9;

    SectionErrors errors = ValidateSections(store);
    // Each section whose mark or count points past its table is reported in error.
    EXPECT_TRUE(errors.Coordinates && errors.NodeTopology && errors.ElementData &&
                errors.Materials);
    auto lines = LinesOf(GeometryFileText(store, errors, Language::English, FixtureTime));
    const auto topology = std::find(lines.begin(), lines.end(), "Node&Topology:");
    ASSERT_NE(topology, lines.end());
    EXPECT_EQ(*(topology + 1), "Element_Data:") << "no node has four ways";
    // Three degrees of freedom at most: the Z column of the last node.
    EXPECT_EQ(*(topology - 1), "10    13.5            2.5             -0.1E-01");

    // The topology switches to end nodes, and a negative degree-of-freedom count leaves no column
    // to write.
    store.General.TopologyInput = 1;
    store.General.DofPerNode = -1;
    store.ElementTopologyMark = 40;
    // Only element 12 is given end nodes, so its line is the section's only row.
    store.ElementTable[12] = {.LeftNode = 3, .RightNode = 5};
    errors = ValidateSections(store);
    EXPECT_TRUE(errors.ElementTopology);
    lines = LinesOf(GeometryFileText(store, errors, Language::English, FixtureTime));
    const auto endNodes = std::find(lines.begin(), lines.end(), "Element&Topology:");
    ASSERT_NE(endNodes, lines.end());
    EXPECT_EQ(*(endNodes + 1), "12    3    5");
    EXPECT_EQ(*(endNodes + 2), "Element_Data:");
    // Without degrees of freedom no restraint or elastic support is written.
    const auto elastic = std::find(lines.begin(), lines.end(), "Elastic_Supports:None");
    ASSERT_NE(elastic, lines.end());
    // The counts line still shows -1 and 8 as given, with the maximum in eight columns.
    EXPECT_EQ(*(elastic - 1), "40   40   -1   1          8   0");
    EXPECT_EQ(*(elastic + 1), "Basic_Units:");

    // Counts without any table.
    ProblemStore empty;
    // A default store with only the general data copied in, so no table has any row.
    empty.General = store.General;
    empty.CoordinatesMark = empty.ElementTopologyMark = empty.MaterialMark = 3;
    errors = ValidateSections(empty);
    EXPECT_TRUE(errors.Coordinates && errors.ElementTopology && errors.ElementData &&
                errors.Materials);
    lines = LinesOf(GeometryFileText(empty, errors, Language::English, FixtureTime));
    // 22 lines in all: the section headings follow one another with no rows between them, at
    // entries 16 to 19.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.begin() + 20),
              (std::vector<std::string>{
                  "Node&Coordinates:", "Element&Topology:", "Element_Data:", "Materials:"}));
}

}  // namespace
}  // namespace quillon::geometry_file
