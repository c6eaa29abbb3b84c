#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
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

// Left-adjusts a real text and drops the trailing zeros of its fraction (the point and any
// exponent part stay). Returned without padding.
std::string CompactRealText(std::string_view text);

// How dialogs show a real: seven significant digits, fixed for 0.1 <= |x| < 1e7 (decided on
// the rounded value), otherwise one digit before the point and an exponent; then compacted.
// Zero (either sign) gives "0."; an infinity or NaN gives "Infinity", "-Infinity" or "NaN".
// The smallest normal floats, whose seven digits would read back below the normal range, get
// the digits that read back as themselves (1.1754944E-38).
std::string RealDisplayText(float x);
NumberChars RealDisplayChars(float x);

// How the geometry file writes a real: the same decision, but the exponent form has "0." and
// the digits (no scale factor); then compacted. At most 14 characters: where eight digits and a
// sign leave no room for the zero before the point, it is left out (-.11754944E-37).
std::string FileRealText(float x);
NumberChars FileRealChars(float x);

// The text-to-integer rule of the number fields: leading blanks, an optional sign, then decimal
// digits up to the first other character; 0 when there are none. The value is returned whole
// (it may not fit 32 bits); callers decide what to do with a value out of range. A run of
// digits beyond 64 bits is held at the 64-bit limit of its sign.
std::int64_t TextToInteger(std::string_view text);

// The rule of TextToReal below for a text of any form.
std::optional<float> AnyTextToReal(std::string_view text);

// The powers of ten a double holds exactly.
inline constexpr std::array<double, 23> ExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of that rule, a short decimal without blanks or exponent, read without
// its copy and scans of the text; nothing for any other text. Digits that make an integer a
// double holds exactly, over a power of ten it holds exactly, are divided in one step: a division
// rounds correctly, so it gives the double nearest to the decimal, which is then rounded to
// float, as the rule does. No such text reaches beyond the float range. Inline, as a pasted
// table holds millions of them, and the value passed out: an optional returned would be read
// back from memory.
inline bool PlainDecimalToReal(std::string_view text, float& value) {
    // Up to this many digits fit 64 bits, whatever they are.
    constexpr std::size_t MostHeldDigits = std::numeric_limits<std::uint64_t>::digits10;
    constexpr std::uint64_t ExactLimit = std::uint64_t{1} << std::numeric_limits<double>::digits;
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t digitCount = 0;
    std::size_t pointAt = text.size();
    std::uint64_t digits = 0;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Past the digits 64 bits hold the value wraps, but is then not used.
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitCount;
        } else if (c == '.' && pointAt == text.size()) {
            pointAt = i;
        } else {
            return false;
        }
    }
    const std::size_t fractionDigits = pointAt == text.size() ? 0 : text.size() - pointAt - 1;
    if (digitCount == 0 || digitCount > MostHeldDigits || digits > ExactLimit ||
        fractionDigits >= ExactPowersOfTen.size()) {
        return false;
    }
    value = static_cast<float>(static_cast<double>(digits) / ExactPowersOfTen[fractionDigits]);
    value = negative ? -value : value;
    return true;
}

// The rule of a field that holds one typed real. Blanks around the number are dropped. A text
// with no decimal digit at all (empty, a sign, letters) is no number and gives 0. Otherwise
// the whole text must be one number, nothing cut from it: an optional sign, digits with an
// optional decimal point or comma, and an optional exponent introduced by E or D in either
// case, with an optional sign and digits. It is rounded to double, then to single precision; a
// value too small even for the smallest float gives zero. Nothing when the text is not such a
// number or no float holds the value (its nearest float would be an infinity, which the file's
// reader refuses too): a typed text is refused rather than stored as another value.
inline std::optional<float> TextToReal(std::string_view text) {
    float plain = 0;
    if (PlainDecimalToReal(text, plain)) {
        return plain;
    }
    return AnyTextToReal(text);
}

// Whether the text is a number whose exponent is still being typed ("1.5E", "2d-"): refused by
// the rule above, but a field read at every keystroke need not say so yet.
bool IsUnfinishedReal(std::string_view text);

// n held at the nearest end of the 32-bit range.
inline int HeldToInt(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A whole text of an optional sign and decimal digits, nothing else, as its value held just past
// the 32-bit range (any further digit keeps it out of it); nothing when it is not such a text.
// Inline, as a file holds millions of them.
inline std::optional<std::int64_t> IntegerTextHeldPastInt(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = !text.empty() && (text[0] == '+' || negative) ? 1 : 0;
    if (i == text.size()) {
        return std::nullopt;
    }
    constexpr std::int64_t Beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), Beyond);
    }
    return negative ? -magnitude : magnitude;
}

// A whole text as an integer of the file's free format: an optional sign and decimal digits,
// nothing else. Nothing when it is not one or does not fit 32 bits.
inline std::optional<int> ExactTextToInteger(std::string_view text) {
    const std::optional<std::int64_t> value = IntegerTextHeldPastInt(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The same, but a value beyond 32 bits is held at the nearest end: for a typed number, which is
// then out of range like any number too large rather than no number at all.
inline std::optional<int> HeldTextToInteger(std::string_view text) {
    const std::optional<std::int64_t> value = IntegerTextHeldPastInt(text);
    if (!value) {
        return std::nullopt;
    }
    return HeldToInt(*value);
}

// A whole text as a real of the file's free format: an optional sign, digits with an optional
// point (at least one digit), and an optional exponent introduced by E or D in either case,
// with an optional sign and at least one digit. The float nearest to it; a value too small for
// any float gives zero of its sign. Nothing when the text is not such a real or no float holds
// its value.
std::optional<float> ExactTextToReal(std::string_view text);

}  // namespace quillon::model
