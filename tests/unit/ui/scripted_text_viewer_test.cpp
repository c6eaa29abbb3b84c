/*
 * Checks that the scripted viewer shows a person only the regular file and none of the scratch
 * folder's other kinds of file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/unit/support/scratch_folder.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon::ui::scripted {
namespace {

namespace fs = std::filesystem;

// A person who only looks at what the viewer shows.
class Onlooker final : public ScriptedUser {
  public:
    std::vector<fs::path> Seen;
    // The viewer must neither run a dialog nor show a message, and either one fails the test;
    // Answer returns Ok only so that the run can go on.
    void Act(Dialog&) override { FAIL() << "no dialog runs here"; }
    MessageAnswer Answer(std::string_view, std::string_view, MessageKind, MessageAnswer) override {
        ADD_FAILURE() << "no message is shown here";
        return MessageAnswer::Ok;
    }
    std::optional<std::string> Choose(const FileChooserRequest&) override { return {}; }
    // Each file the viewer shows is noted in order, for the test to compare.
    void Viewed(const fs::path& file) override { Seen.push_back(file); }
};

TEST(ScriptedTextViewer, ShowsARegularFileAndNothingElse) {
    const test::ScratchFolder folder;
    test::Put(folder / "frame.dat", "text");
    Onlooker person;
    ScriptedTextViewer viewer(person);
    viewer.View(folder / "frame.dat");
    for (const fs::path& other : folder.NotRegularFiles()) {
        viewer.View(other);
    }
    EXPECT_EQ(person.Seen, std::vector<fs::path>{folder / "frame.dat"});
}

}  // namespace
}  // namespace quillon::ui::scripted
