#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::model {

// The text of one number, held without allocating: a file of millions of numbers is written
// without a string for each.
class NumberChars {
  public:
    std::string_view View() const { return {chars_.data(), size_}; }
    std::size_t size() const { return size_; }

    NumberChars& operator+=(char c) {
        assert(size_ < chars_.size());
        chars_[size_++] = c;
        return *this;
    }
    NumberChars& operator+=(std::string_view text) {
        assert(text.size() <= chars_.size() - size_);
        std::copy(text.begin(), text.end(), chars_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += text.size();
        return *this;
    }
    void append(const char* text, std::size_t count) { *this += std::string_view(text, count); }

  private:
    std::array<char, 24> chars_{};
    std::size_t size_ = 0;
};

// Characters of the decimal text of n, the minus sign included.
int DigitCount(int n);

// n right-aligned in a field of the given width (never cut: a wider text is kept whole).
std::string IntegerText(int n, int width);

// n as plain decimal text.
inline std::string IntegerText(int n) {
    return IntegerText(n, DigitCount(n));
}
NumberChars IntegerChars(int n);

// Left-adjusts a real text and drops the trailing zeros of its fraction (the point and any
// exponent part stay). Returned without padding.
std::string CompactRealText(std::string_view text);

// How dialogs show a real: seven significant digits, fixed for 0.1 <= |x| < 1e7 (decided on
// the rounded value), otherwise one digit before the point and an exponent; then compacted.
// Zero (either sign) gives "0."; an infinity or NaN gives "Infinity", "-Infinity" or "NaN".
std::string RealDisplayText(float x);

// How the geometry file writes a real: the same decision, but the exponent form has "0." and
// the seven digits (no scale factor); then compacted. At most 14 characters.
std::string FileRealText(float x);
NumberChars FileRealChars(float x);

// The text-to-integer rule of the number fields: leading blanks, an optional sign, then decimal
// digits up to the first other character; 0 when there are none. The value is returned whole
// (it may not fit 32 bits); callers decide what to do with a value out of range. A run of
// digits beyond 64 bits is held at the 64-bit limit of its sign.
std::int64_t TextToInteger(std::string_view text);

// The text-to-double rule of typed reals: the longest numeric prefix (after leading blanks),
// 0 when there is none; then rounded to single precision. The prefix is decimal only: an
// optional sign, digits with an optional point, and an exponent (e or E, optional sign) only
// when digits follow it. A value too small even for the smallest float gives zero. Nothing when
// no float holds the value (its nearest float would be an infinity), as the file's reader
// refuses it too: a typed value is refused rather than stored as another.
std::optional<float> TextToReal(std::string_view text);

// n held at the nearest end of the 32-bit range.
int HeldToInt(std::int64_t n);

// A whole text as an integer of the file's free format: an optional sign and decimal digits,
// nothing else. Nothing when it is not one or does not fit 32 bits.
std::optional<int> ExactTextToInteger(std::string_view text);

// The same, but a value beyond 32 bits is held at the nearest end: for a typed number, which is
// then out of range like any number too large rather than no number at all.
std::optional<int> HeldTextToInteger(std::string_view text);

// A whole text as a real of the file's free format: an optional sign, digits with an optional
// point (at least one digit), and an optional exponent introduced by E or D in either case,
// with an optional sign and at least one digit. The float nearest to it; a value too small for
// any float gives zero of its sign. Nothing when the text is not such a real or no float holds
// its value.
std::optional<float> ExactTextToReal(std::string_view text);

}  // namespace quillon::model
