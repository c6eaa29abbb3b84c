#pragma once

#include <cstddef>

#include "ui/bilingual_text.h"

namespace quillon::dialogs {

// Texts that more than one input dialog shows.
inline constexpr ui::BilingualText NoNodeSelected{" No NODE has been selected.",
                                                  " Nu s-a selectat nici un NOD."};
// Followed by the text of a typed real that the typed-real rule refuses.
inline constexpr ui::BilingualText InvalidNumber{"Invalid Number: ", "Numar invalid: "};

// Line numbers in a message are named by their runs, the ends of a run joined by this word
// ("17, 24 to 26"), at most so many runs, then ", ...".
inline constexpr ui::BilingualText LineRunJoiner{"to", "la"};
inline constexpr std::size_t MostLineRunsNamed = 20;

}  // namespace quillon::dialogs
