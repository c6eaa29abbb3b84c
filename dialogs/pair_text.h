#pragma once

#include <string>
#include <string_view>

namespace quillon::dialogs {

// Two numbers of a pair field: the incident elements of a way, or the end nodes of an element.
struct NumberPair {
    int Left = 0;
    int Right = 0;
    bool operator==(const NumberPair&) const = default;
};

// The two integers of a pair field by the free-format read (blanks or a comma between them);
// a value not read, because the text ends early or a value is no integer, stays 0. An integer
// beyond 32 bits is held at the nearest end, so that it is out of range like any number too
// large.
NumberPair ParseWayText(std::string_view text);

// Both numbers of the pair lie in 0..highest.
bool PairInRange(const NumberPair& pair, int highest);

// How a pair field shows a pair: each number in its own digits, two blanks between them.
std::string PairText(const NumberPair& pair);

}  // namespace quillon::dialogs
