/*
 * Holds the caption and the bilingual error text for wrong left or right element values, which the
 * topology dialogs share.
 */
#pragma once

#include <string_view>

#include "ui/bilingual_text.h"

namespace quillon::dialogs {

// What both topology dialogs say.
inline constexpr std::string_view TopologyCaption = "Topology Message";

inline constexpr ui::BilingualText WrongPairValues{
    "Wrong Values for \"Left\" or \"Right\" Element",
    "Valori eronate pentru element \"Left\" sau \"Right\""};

}  // namespace quillon::dialogs
