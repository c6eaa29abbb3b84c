#include "bench/generated_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/geometry_file_load.h"
#include "app/table_preparation.h"
#include "files/regular_file.h"
#include "geometry_file/writer.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::bench {
namespace {

constexpr int Nodes = 400;  // a grid of 20 by 20

// The file read as LOAD reads it.
std::optional<geometry_file::LoadedProblem> Load(const std::filesystem::path& path) {
    return app::ReadOpenGeometryFile(files::OpenRegularFile(path, files::Access::Read)).Loaded;
}

class GeneratedProblemTest : public ::testing::TestWithParam<TopologyInput> {};

// Complete, and what a load makes of its file is written again byte for byte, so nothing of it is
// lost on the way; a second generation gives the same file.
TEST_P(GeneratedProblemTest, IsCompleteAndLoadsBackAsWritten) {
    test::ScratchFolder folder;
    model::ProblemStore generated = GeneratedProblem(Nodes, GetParam());
    EXPECT_FALSE(geometry_file::ValidateSections(generated).Any());
    ASSERT_TRUE(WriteGeneratedProblem(generated, folder / "written.dat"));

    std::optional<geometry_file::LoadedProblem> loaded = Load(folder / "written.dat");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->PassedOver.empty());
    model::ProblemStore& store = loaded->Store;
    // What the main dialog does after a load.
    store.FileLoaded = true;
    app::LoadedFileTopologyStep(store);
    EXPECT_FALSE(geometry_file::ValidateSections(store).Any());

    const model::GeneralData& general = store.General;
    EXPECT_EQ(general.NodeCount, Nodes);
    EXPECT_GT(general.ElementCount, Nodes);
    EXPECT_LT(general.ElementCount, Nodes * 3 / 2);
    EXPECT_EQ(general.DofPerNode, 3);
    EXPECT_EQ(general.MaxIncidentElements, 6);
    EXPECT_EQ(general.RestrainedNodeCount, Nodes / 100);
    EXPECT_EQ(general.ElasticSupportCount, Nodes / 100);
    EXPECT_EQ(store.ElementGroupCount, std::min(1000, general.ElementCount));
    EXPECT_EQ(store.MaterialMark, 5);

    ASSERT_TRUE(WriteGeneratedProblem(store, folder / "again.dat"));
    model::ProblemStore regenerated = GeneratedProblem(Nodes, GetParam());
    ASSERT_TRUE(WriteGeneratedProblem(regenerated, folder / "regenerated.dat"));
    // The file name is in the end line.
    const auto body = [&folder](const char* name) {
        const std::string text = test::Content(folder / name);
        return text.substr(0, text.find("End_of_File"));
    };
    EXPECT_EQ(body("again.dat"), body("written.dat"));
    EXPECT_EQ(body("regenerated.dat"), body("written.dat"));
}

// The coordinates need all seven digits of the file's reals.
TEST(GeneratedProblem, CoordinatesHaveSevenDigits) {
    test::ScratchFolder folder;
    model::ProblemStore generated = GeneratedProblem(Nodes, TopologyInput::EndNodes);
    ASSERT_TRUE(WriteGeneratedProblem(generated, folder / "p.dat"));
    const std::string text = test::Content(folder / "p.dat");
    const std::size_t first = text.find("\r\n", text.find("Node&Coordinates")) + 2;
    const std::string line = text.substr(first, text.find("\r\n", first) - first);
    EXPECT_EQ(line.substr(0, 3), "  1") << line;
    EXPECT_EQ(
        std::count_if(line.begin() + 3, line.end(), [](char c) { return c >= '0' && c <= '9'; }),
        21)
        << line;
}

INSTANTIATE_TEST_SUITE_P(BothTopologies, GeneratedProblemTest,
                         ::testing::Values(TopologyInput::IncidentElements,
                                           TopologyInput::EndNodes));

}  // namespace
}  // namespace quillon::bench
