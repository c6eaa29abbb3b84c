#pragma once

#include "ui/bilingual_text.h"

namespace quillon::dialogs {

// Texts that more than one input dialog shows.
inline constexpr ui::BilingualText NoNodeSelected{" No NODE has been selected.",
                                                  " Nu s-a selectat nici un NOD."};
// Followed by the text of a typed real that the typed-real rule refuses.
inline constexpr ui::BilingualText InvalidNumber{"Invalid Number: ", "Numar invalid: "};

}  // namespace quillon::dialogs
