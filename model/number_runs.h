#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quillon::model {

// "24" for a run of one number, "24 to 26" for a longer one, `to` being the word that joins the
// ends of a run in the language of the text.
std::string RunText(int first, int last, std::string_view to);

// Ascending numbers named by their runs of consecutive numbers, "17, 24 to 26": at most `most`
// runs, then ", ..." when more follow. A number repeated counts once.
std::string NumberRunsText(std::span<const int> numbers, std::string_view to, std::size_t most);

}  // namespace quillon::model
