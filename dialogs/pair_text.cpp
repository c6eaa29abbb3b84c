/*
 * Turns pair-field text into two integers, checks them against a bound, and writes pairs back as
 * text that reads back the same.
 */
#include "dialogs/pair_text.h"

#include "geometry_file/free_format.h"
#include "model/number_text.h"

namespace quillon::dialogs {

NumberPair ParseWayText(std::string_view text) {
    geometry_file::FreeFormatRead read(text);
    NumberPair pair;
    pair.Left = read.HeldInteger().value_or(0);
    pair.Right = read.HeldInteger().value_or(0);
    return pair;
}

// A missed value, read as 0, passes whenever highest is not negative.
bool PairInRange(const NumberPair& pair, int highest) {
    return pair.Left >= 0 && pair.Left <= highest && pair.Right >= 0 && pair.Right <= highest;
}

std::string PairText(const NumberPair& pair) {
    return model::IntegerText(pair.Left) + "  " + model::IntegerText(pair.Right);
}

}  // namespace quillon::dialogs
