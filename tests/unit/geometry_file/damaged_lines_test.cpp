// Hand-edited files: a line of a section that does not convert although it begins with a number,
// a line beyond a table, a byte-order mark. Each damaged file must load as its sound twin without
// the lines the damage costs, and name exactly the lines it passed over.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "geometry_file/reader.h"
#include "geometry_file/writer.h"

namespace quillon::geometry_file {

void PrintTo(const PassedOverLine& line, std::ostream* out) {
    *out << line.Line << ": " << line.Reason;
}

namespace {

// End nodes, two degrees of freedom; material 2 has its twenty slopes on two lines.
constexpr std::string_view EndNodesFile =
    "// A hand-edited file\n"                           // 1
    "Damaged\n"                                         // 2
    "4   3   2   1   0   0\n"                           // 3
    "1  1   1  1\n"                                     // 4
    "4  4   0  1\n"                                     // 5
    "Elastic_Supports:\n"                               // 6
    "2   100.            0.\n"                          // 7
    "3   0.              50.\n"                         // 8
    "Basic_Units:\n"                                    // 9
    "m\n"                                               // 10
    "m2\n"                                              // 11
    "kN\n"                                              // 12
    "Node&Coordinates:\n"                               // 13
    "1    0.              0.\n"                         // 14
    "2    2.5             0.\n"                         // 15
    "3    5.              0.\n"                         // 16
    "4    5.              3.\n"                         // 17
    "Element&Topology:\n"                               // 18
    "1   1   2\n"                                       // 19
    "2   2   3\n"                                       // 20
    "3   3   4\n"                                       // 21
    "Element_Data:\n"                                   // 22
    "1  2   0.1E-01  0.\n"                              // 23
    "3  0   0.2E-01  5.\n"                              // 24
    "Materials:\n"                                      // 25
    "1   2   785.\n"                                    // 26
    "0.21E+09  235.  0.  0.  0.  0.  0.  0.  0.  0.\n"  // 27
    "2   3   7.85\n"                                    // 28
    "1. 2. 3. 4. 5. 6. 7. 8. 9. 10.\n"                  // 29
    "11. 12. 13. 14. 15. 16. 17. 18. 19. 20.\n"         // 30
    "End_of_File: damaged.dat\n";                       // 31

// Incident elements, three degrees of freedom, two ways per node.
constexpr std::string_view IncidentFile =
    "Incident\n"                    // 1
    "3   2   3   0   4   0\n"       // 2
    "1  1   1  1  1\n"              // 3
    "Elastic_Supports:None\n"       // 4
    "Basic_Units:\n"                // 5
    "m\n"                           // 6
    "m2\n"                          // 7
    "kN\n"                          // 8
    "Node&Coordinates:\n"           // 9
    "1    0.   0.   0.\n"           // 10
    "2    1.   0.   0.\n"           // 11
    "3    2.   0.   1.\n"           // 12
    "Node&Topology:\n"              // 13
    "1   0  1  0  0\n"              // 14
    "2   1  2  0  0\n"              // 15
    "3   2  0  0  0\n"              // 16
    "Element_Data:\n"               // 17
    "1  0   0.5  0.\n"              // 18
    "2  0   0.5  0.\n"              // 19
    "Materials:\n"                  // 20
    "1   2   1.\n"                  // 21
    "1 1 2 2 3 3 4 4 5 5\n"         // 22
    "End_of_File: incident.dat\n";  // 23

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::optional<LoadedProblem> Read(std::string_view text) {
    LineReader lines(TextSupplier(text));
    return ReadGeometryFile(lines, [](const model::GeneralData&) { return true; });
}

// The store as Create would write it: every section, so that a section read from the wrong
// lines shows.
std::string Written(model::ProblemStore store) {
    const SectionErrors errors = ValidateSections(store);
    return GeometryFileText(store, errors, Language::English, WrittenAt{});
}

struct DamagedFile {
    const char* What;
    std::string_view Sound;
    int Line;     // the line of the sound file replaced, or after which Text is inserted
    bool Insert;  // whether Text is inserted rather than replacing the line
    std::string Text;
    std::vector<PassedOverLine> PassedOver;
    // The lines of the sound file the damage costs (none when First is 0): the damaged file
    // loads as the sound one without them.
    int CostFirst = 0;
    int CostLast = 0;
};

std::string DamagedText(const DamagedFile& c) {
    std::vector<std::string> lines = LinesOf(c.Sound);
    const auto at = lines.begin() + c.Line - (c.Insert ? 0 : 1);
    if (c.Insert) {
        lines.insert(at, c.Text);
    } else {
        *at = c.Text;
    }
    return TextOf(lines);
}

std::string SoundTextWithoutCost(const DamagedFile& c) {
    std::vector<std::string> lines = LinesOf(c.Sound);
    if (c.CostFirst != 0) {
        lines.erase(lines.begin() + c.CostFirst - 1, lines.begin() + c.CostLast);
    }
    return TextOf(lines);
}

constexpr const char* NotANumber = " with a value that is not a valid number";

std::string Damaged(const char* what) {
    return std::string(what) + NotANumber;
}

TEST(ReadGeometryFile, PassesOverDamagedLinesAndLinesBeyondTablesAndReadsOnFromTheRightLine) {
    const DamagedFile cases[] = {
        // A typo inside each section.
        {"restraint", EndNodesFile, 4, false, "1  1   1  l", {{4, Damaged("restraint")}}, 4, 4},
        {"elastic support",
         EndNodesFile,
         7,
         false,
         "2   1OO.            0.",
         {{7, Damaged("elastic support")}},
         7,
         7},
        {"coordinates",
         EndNodesFile,
         15,
         false,
         "2    3.O             0.",
         {{15, Damaged("coordinates")}},
         15,
         15},
        {"a node number that is no integer",
         EndNodesFile,
         16,
         false,
         "3.0  5.  0.",
         {{16, Damaged("coordinates")}},
         16,
         16},
        {"end nodes", EndNodesFile, 20, false, "2   2   e", {{20, Damaged("end nodes")}}, 20, 20},
        {"element data",
         EndNodesFile,
         23,
         false,
         "1  2   0.1E-O1  0.",
         {{23, Damaged("element group")}},
         23,
         23},
        // A material's head passed over leaves its slope lines, which are no heads either.
        {"material head",
         EndNodesFile,
         28,
         false,
         "2   3   7.8S",
         {{28, Damaged("material")}, {29, Damaged("material")}, {30, Damaged("material")}},
         28,
         30},
        // Slopes that fail clear their material; its compression line is then no head.
        {"tension slopes",
         EndNodesFile,
         29,
         false,
         "1. 2. 3. 4. 5. 6. 7. 8. 9. 1O.",
         {{29, Damaged("material slopes")}, {30, Damaged("material")}},
         28,
         30},
        {"compression slopes run on from the line before",
         EndNodesFile,
         30,
         false,
         "+.5 12. 13. 14. 15. 16. 17. 18. 19. 2O.",
         {{30, Damaged("material slopes")}},
         28,
         30},
        {"ways", IncidentFile, 15, false, "2   1  2  O  0", {{15, Damaged("ways")}}, 15, 15},
        {"a node number of ways",
         IncidentFile,
         15,
         false,
         "  -.5",
         {{15, Damaged("ways")}},
         15,
         15},
        // A coordinate line short of Z takes it from the next line; the line that fails is the
        // one named, and the section reads on after it.
        {"Z from a damaged next line",
         IncidentFile,
         11,
         false,
         "2    1.   0.\n3.O  2.   0.   1.",
         {{12, Damaged("coordinates")}},
         11,
         11},
        {"Z from a sound next line", IncidentFile, 11, false, "2    1.   0.\n0.  rest dropped", {}},

        // A line beyond each table.
        {"restraint beyond the nodes",
         EndNodesFile,
         5,
         true,
         "99  99   1  1",
         {{6, "restraint of a node beyond the nodes"}}},
        {"elastic support beyond the nodes",
         EndNodesFile,
         8,
         true,
         "5   1.  1.",
         {{9, "elastic support of a node beyond the nodes"}}},
        {"coordinates beyond the nodes",
         EndNodesFile,
         17,
         true,
         "0    1.  1.",
         {{18, "coordinates of a node beyond the nodes"}}},
        {"end nodes beyond the elements",
         EndNodesFile,
         19,
         true,
         "4   1   2",
         {{20, "end nodes of an element beyond the elements"}}},
        {"ways beyond the nodes",
         IncidentFile,
         14,
         true,
         "4   1  0  0  0",
         {{15, "ways of a node beyond the nodes"}}},
        {"ways beyond the nodes on a damaged line",
         IncidentFile,
         14,
         true,
         "4   1  0  O  0",
         {{15, "ways of a node beyond the nodes"}}},
        {"a group beyond the elements",
         IncidentFile,
         19,
         true,
         "1  2   9.  9.",
         {{20, "an element group beyond the number of elements"}}},
        {"material 6",
         EndNodesFile,
         27,
         true,
         "6   3   1.\n1 1 1 1 1 1 1 1 1 1\n1 1 1 1 1 1 1 1 1 1",
         {{28, "a material beyond the five materials"}}},

        // Text that is no number ends a section as a keyword line does.
        {"a sign alone for the topology keyword", EndNodesFile, 18, false, "-", {}},
        {"a point and a letter for the materials keyword", EndNodesFile, 25, false, ".E5", {}},
    };
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<LoadedProblem> damaged = Read(DamagedText(c));
        const std::optional<LoadedProblem> sound = Read(SoundTextWithoutCost(c));
        ASSERT_TRUE(damaged && sound);
        EXPECT_EQ(damaged->PassedOver, c.PassedOver);
        EXPECT_TRUE(sound->PassedOver.empty());
        EXPECT_EQ(Written(damaged->Store), Written(sound->Store));
    }
}

// The twin without the damage is itself read whole, section by section, so that the comparison
// above cannot pass by both losing the same sections.
TEST(ReadGeometryFile, TheSoundFilesOfTheDamagedOnesReadWhole) {
    const std::optional<LoadedProblem> endNodes = Read(EndNodesFile);
    ASSERT_TRUE(endNodes);
    const model::ProblemStore& store = endNodes->Store;
    EXPECT_EQ(store.General.RestrainedNodeCount, 2);
    EXPECT_EQ(store.General.ElasticSupportCount, 2);
    EXPECT_EQ(store.Units.Force, "kN");
    EXPECT_EQ(store.CoordinatesMark, 4);
    EXPECT_EQ(store.ElementTopologyMark, 3);
    EXPECT_EQ(store.ElementGroupCount, 2);
    EXPECT_EQ(store.MaterialMark, 2);
    EXPECT_EQ(store.MaterialTable[2].CompressionSigma[4], 20.0f);
    EXPECT_EQ(Written(store).find("ERROR"), std::string::npos) << Written(store);

    const std::optional<LoadedProblem> incident = Read(IncidentFile);
    ASSERT_TRUE(incident);
    EXPECT_EQ(incident->Store.CoordinatesMark, 3);
    EXPECT_EQ(incident->Store.NodeTopologyMark, 3);
    EXPECT_EQ(incident->Store.ElementGroupCount, 2);
    EXPECT_EQ(incident->Store.MaterialMark, 1);
    EXPECT_EQ(Written(incident->Store).find("ERROR"), std::string::npos);
}

TEST(ReadGeometryFile, ReadsAFileThatBeginsWithAByteOrderMarkAsIfItWereAbsent) {
    for (const std::string_view sound : {EndNodesFile, IncidentFile}) {
        const std::optional<LoadedProblem> marked = Read("\xEF\xBB\xBF" + std::string(sound));
        const std::optional<LoadedProblem> plain = Read(sound);
        ASSERT_TRUE(marked && plain);
        EXPECT_TRUE(marked->PassedOver.empty());
        EXPECT_EQ(marked->Store.General.ProblemTitle, plain->Store.General.ProblemTitle);
        EXPECT_EQ(Written(marked->Store), Written(plain->Store));
    }
    // Only at the start of the file: elsewhere the bytes are text of their line.
    const std::optional<LoadedProblem> inside =
        Read("// comment\n\xEF\xBB\xBF" + std::string(IncidentFile));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->Store.General.ProblemTitle,
              "\xEF\xBB\xBF"
              "Incident");
}

}  // namespace
}  // namespace quillon::geometry_file
