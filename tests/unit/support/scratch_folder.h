#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::test {

// A fresh folder of its own for the running test, removed with all it holds when the test ends,
// also where the test took away write permission.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Paths that name no regular file, each for its own reason: a folder, a FIFO without a
    // writer (opening it to read would wait for one), a link to that FIFO, a device that never
    // ends, and a name that does not exist.
    std::vector<std::filesystem::path> NotRegularFiles() const;

  private:
    std::filesystem::path path_;
};

// Makes a regular file with the content, or gives an existing one that content.
void Put(const std::filesystem::path& file, std::string_view content);

// The names in a folder, to check that nothing was left in it or taken from it.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

// The whole content of a file, as a test checks it.
std::string Content(const std::filesystem::path& path);

}  // namespace quillon::test
