/*
 * Checks that the preview's gap list has one section line for each section that the shared verdict
 * cases mark in error, and none for any other section. SectionsListed turns SectionInError gap
 * texts back into a SectionErrors value by matching their leading section name, so the result
 * compares directly with each case's expected Errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry_file/writer.h"
#include "preview/preview.h"
#include "section_verdicts.h"

namespace quillon::preview {
namespace {

using geometry_file::SectionErrors;

// The sections the gap list names, read back from its section lines.
SectionErrors SectionsListed(const std::vector<Gap>& gaps) {
    // Each name ends in a space, so a gap text matches only when it starts with the whole section
    // name.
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
                // A section named by two lines fails here instead of being hidden by the flag
                // already being set.
                EXPECT_FALSE(listed.*section) << "listed twice: " << gap.Text;
                listed.*section = true;
            }
        }
    }
    return listed;
}

TEST(GapList, NamesTheSectionsInErrorAndNoOthers) {
    for (const geometry_file::SectionVerdictCase& c : geometry_file::SectionVerdictCases()) {
        // Each case's problem goes through the full BuildPreview, so the check covers the gap list
        // as the preview returns it.
        EXPECT_EQ(SectionsListed(BuildPreview(c.Problem()).Gaps), c.Errors) << c.Name;
    }
}

}  // namespace
}  // namespace quillon::preview
