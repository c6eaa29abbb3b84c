/*
 * Gives each test a folder of its own under the temporary directory, named by process id, suite
 * and test, with helpers to fill files there and read them back. The destructor gives the owner
 * full permission on every folder in the tree before removing it, so a test may take permissions
 * away freely.
 */
#include "tests/unit/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace quillon::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("quillon-" + std::to_string(getpid()) + "-" +
                                         test->test_suite_name() + "-" + test->name());
    // A folder left under the same name by an earlier run is cleared first.
    fs::remove_all(path_);
    fs::create_directories(path_);
    // Searchable by an unprivileged user that a test may act as.
    fs::permissions(path_, fs::perms(0755));
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The error_code overloads keep the destructor from throwing. A folder's permissions are added
    // before increment descends into it, so a folder the test made unreadable can still be entered
    // and emptied.
    for (fs::recursive_directory_iterator entry(path_, error), end; !error && entry != end;
         entry.increment(error)) {
        // Links are not followed, so nothing outside the tree is changed.
        if (entry->is_directory(error) && !entry->is_symlink(error)) {
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
    fs::remove_all(path_, error);
}

std::vector<fs::path> ScratchFolder::NotRegularFiles() const {
    // missing.dat is never created, so the last path names nothing.
    fs::create_directory(path_ / "folder.dat");
    EXPECT_EQ(mkfifo((path_ / "fifo.dat").c_str(), 0666), 0);
    fs::create_symlink(path_ / "fifo.dat", path_ / "link-to-fifo.dat");
    return {path_ / "folder.dat", path_ / "fifo.dat", path_ / "link-to-fifo.dat", "/dev/zero",
            path_ / "missing.dat"};
}

void Put(const fs::path& file, std::string_view content) {
    // An existing file is truncated before the content is written.
    std::ofstream(file, std::ios::binary) << content;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace quillon::test
