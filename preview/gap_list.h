#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry_file/reader.h"
#include "preview/preview.h"

namespace quillon::preview {

// "Node 4" for one number, "Nodes 4 to 9" for a run from first to last.
std::string NumberedText(std::string_view one, std::string_view many, int first, int last);

// The gaps in the order they are added, consecutive nodes or elements of one kind joined into a
// run so that a problem of many missing records lists them in a few lines.
class GapList {
  public:
    // Adds every index i of 1..size-1 with flags[i] set as a gap of this kind.
    void AddRecords(GapKind kind, const std::vector<char>& flags);
    // Adds the lines a load passed over, consecutive lines passed over for one reason joined.
    void AddPassedOverLines(std::span<const geometry_file::PassedOverLine> lines);
    void AddSection(std::string text);
    std::vector<Gap> Take() { return std::move(gaps_); }

  private:
    std::vector<Gap> gaps_;
};

}  // namespace quillon::preview
