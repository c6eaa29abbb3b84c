#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/file_commands.h"
#include "app/main_dialog.h"
#include "headless_platform.h"
#include "resources/dialog_template_texts.h"
#include "tests/unit/support/child_process.h"
#include "tests/unit/support/scratch_folder.h"

namespace quillon::app {
namespace {

namespace fs = std::filesystem;

// Room enough for LOAD of a small problem, far too little for the tables of ten million nodes and
// elements, and less than a line of LongLineBytes needs while it is read.
constexpr rlim_t AddressSpaceRoom = rlim_t{64} << 20;
constexpr std::size_t LongLineBytes = std::size_t{40} << 20;

constexpr std::string_view AfterCounts =
    "Elastic_Supports:None\nBasic_Units:\nm\nm2\nkN\nNode&Coordinates:\n";

// The problem held before the LOAD, and what of it a failed LOAD must leave.
model::ProblemStore HeldProblem() {
    model::ProblemStore store;
    store.General.ProblemTitle = "Held";
    store.General.NodeCount = 3;
    store.General.ElementCount = 2;
    store.General.DofPerNode = 2;
    store.NodeTable = model::NodeRecordTable(3);
    store.NodeTable[2].Coordinate = {2.5f, 1.0f, model::NotGiven};
    store.CoordinatesMark = 2;
    return store;
}

std::string Described(const model::ProblemStore& store) {
    const model::GeneralData& general = store.General;
    return general.ProblemTitle + ", " + std::to_string(general.NodeCount) + " nodes in " +
           std::to_string(store.NodeTable.size()) + " records, node 2 at x " +
           (store.NodeTable.size() >= 2 ? std::to_string(store.NodeTable[2].Coordinate[0]) : "-") +
           ", " + (store.FileLoaded ? "loaded" : "not loaded");
}

// LOAD in a child process whose address space has AddressSpaceRoom beyond what it uses.
class LoadUnderLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::AddressSpaceLimitsWork) {
            GTEST_SKIP() << test::NoAddressSpaceLimits;
        }
        ASSERT_TRUE(context_.Toolkit.InitDialog(main_dialog::TemplateId, dialog_));
        context_.Store = HeldProblem();
    }

    // Whether the file was loaded, the messages shown and the problem held afterwards, a line
    // each.
    std::string LoadInChild(const fs::path& file) {
        return test::TextFromChild({.AddressSpaceRoom = AddressSpaceRoom}, [this, &file] {
            platform_.Answers = {file.string()};
            std::string report = LoadGeometryFile(context_, dialog_) ? "loaded\n" : "refused\n";
            for (const HeadlessPlatform::Message& message : platform_.Messages) {
                report += message.Text + "\n";
            }
            return report + Described(context_.Store);
        });
    }

    std::string Refused(const fs::path& file) const {
        return "refused\nCannot Load File: " + file.string() +
               "\nNot enough memory for a problem of this size.\n" + Described(HeldProblem());
    }

    test::ScratchFolder folder_;
    HeadlessPlatform platform_;
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
    ApplicationContext context_{platform_.Services, templates_};
    ui::Dialog dialog_;
};

TEST_F(LoadUnderLimits, ASmallProblemLoads) {
    const fs::path file = folder_ / "small.dat";
    test::Put(file, "Small\n3 2 2 1 0 0\n" + std::string(AfterCounts) + "1 0. 0.\n");
    EXPECT_EQ(LoadInChild(file), "loaded\nSmall, 3 nodes in 3 records, node 2 at x " +
                                     std::to_string(model::NotGiven) + ", loaded");
}

// The tables would take more than a gigabyte: refused before any is made, although the machine
// may well have that much memory.
TEST_F(LoadUnderLimits, TablesBeyondTheAddressSpaceAreRefused) {
    const fs::path file = folder_ / "large.dat";
    test::Put(file, "Large\n10000000 10000000 2 1 0 0\n" + std::string(AfterCounts));
    EXPECT_EQ(LoadInChild(file), Refused(file));
}

// Memory runs out while the file is read, after the counts check or without it: the load is
// abandoned like a refused one.
TEST_F(LoadUnderLimits, RunningOutOfMemoryWhileReadingLeavesTheHeldProblem) {
    const fs::path file = folder_ / "long.dat";
    test::Put(file, "// " + std::string(LongLineBytes, 'x') + "\n");
    EXPECT_EQ(LoadInChild(file), Refused(file));
}

}  // namespace
}  // namespace quillon::app
