#include <gtest/gtest.h>

#include <string>

#include "geometry_file/writer.h"
#include "preview/preview.h"
#include "random_problems.h"

namespace quillon::preview {
namespace {

using geometry_file::SectionErrors;

// The sections the gap list names, read back from its section lines.
SectionErrors SectionsListed(const std::vector<Gap>& gaps) {
    const std::pair<std::string, bool SectionErrors::*> names[] = {
        {"Node&Coordinates ", &SectionErrors::Coordinates},
        {"Node&Topology ", &SectionErrors::NodeTopology},
        {"Element&Topology ", &SectionErrors::ElementTopology},
        {"Element_Data ", &SectionErrors::ElementData},
        {"Materials ", &SectionErrors::Materials},
    };
    SectionErrors listed;
    for (const Gap& gap : gaps) {
        if (gap.Kind != GapKind::SectionInError) {
            continue;
        }
        for (const auto& [name, section] : names) {
            if (gap.Text.starts_with(name)) {
                EXPECT_FALSE(listed.*section) << "listed twice: " << gap.Text;
                listed.*section = true;
            }
        }
    }
    return listed;
}

TEST(GapList, NamesTheSectionsOfTheErrorBlockAndLeavesTheStoreAsItWas) {
    geometry_file::RandomSource random(20261212);
    for (int run = 0; run < 300; ++run) {
        const model::ProblemStore store = geometry_file::RandomProblem(random);
        const model::ProblemStore before = store;
        const Preview preview = BuildPreview(store);
        model::ProblemStore written = store;
        EXPECT_EQ(SectionsListed(preview.Gaps), geometry_file::ValidateSections(written))
            << "run " << run;
        EXPECT_EQ(store.NodeTable, before.NodeTable) << "run " << run;
        EXPECT_EQ(store.ElementTable, before.ElementTable) << "run " << run;
        EXPECT_EQ(store.NodeTopologyMark, before.NodeTopologyMark) << "run " << run;
        EXPECT_EQ(store.ElementTopologyMark, before.ElementTopologyMark) << "run " << run;
    }
}

}  // namespace
}  // namespace quillon::preview
