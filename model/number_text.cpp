#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace quillon::model {
namespace {

constexpr int SignificantDigits = 7;

// Fixed notation is used for 0.1 <= |x| < 10^7, i.e. decimal exponents -1 to 6 of the
// rounded value.
constexpr int LowestFixedExponent = -1;
constexpr int HighestFixedExponent = SignificantDigits - 1;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c) {
    return c == 'E' || c == 'D' || c == 'e' || c == 'd';
}

// The blanks around a typed number; those before it are the ones the C conversion functions
// skip.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipLeadingSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// Enough for the shortest text of any float that reads back as that float.
constexpr int MostDigits = std::numeric_limits<float>::max_digits10;

// The longest real text of the file, and the width of the exponent part in it: 'E', its sign and
// two digits, which every float's exponent fits.
constexpr std::size_t FileRealWidth = 14;
constexpr std::size_t ExponentWidth = 4;

// A finite, non-zero value as significant digits and a decimal exponent: seven digits, rounded,
// but for the few floats that seven digits cannot write.
struct RoundedReal {
    bool Negative = false;
    std::array<char, MostDigits> Digits{};  // Digits[0] is not '0'
    int Count = SignificantDigits;          // the digits in use
    int Exponent = 0;                       // decimal exponent of Digits[0]
};

// The digits of a scientific text of to_chars, d[.ddd]e[+-]xx.
RoundedReal ScientificParts(const char* p, const char* end) {
    RoundedReal rounded;
    if (*p == '-') {
        rounded.Negative = true;
        ++p;
    }
    // Plain loops: a table of millions of reals is written through here.
    rounded.Digits[0] = *p++;
    rounded.Count = 1;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) {
            rounded.Digits[static_cast<std::size_t>(rounded.Count++)] = *p;
        }
    }
    ++p;  // the 'e'
    const bool negativeExponent = *p == '-';
    int magnitude = 0;
    for (++p; p != end; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
    }
    rounded.Exponent = negativeExponent ? -magnitude : magnitude;
    return rounded;
}

// The rounding is left to to_chars, which rounds the exact binary value correctly; the
// exponent therefore already reflects a carry into the next decade (9.9999997E+10 becomes
// 1.000000E+11).
RoundedReal RoundToSevenDigits(float x) {
    std::array<char, 32> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(x),
                      std::chars_format::scientific, SignificantDigits - 1);
    assert(ec == std::errc{});
    (void)ec;
    return ScientificParts(buffer.data(), end);
}

// The fewest digits that read back as x.
RoundedReal ShortestDigits(float x) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                         std::chars_format::scientific);
    assert(ec == std::errc{});
    (void)ec;
    return ScientificParts(buffer.data(), end);
}

bool InFixedRange(const RoundedReal& rounded) {
    return rounded.Exponent >= LowestFixedExponent && rounded.Exponent <= HighestFixedExponent;
}

void AppendFixed(NumberChars& text, const RoundedReal& rounded) {
    const auto* digits = rounded.Digits.data();
    const auto count = static_cast<std::size_t>(rounded.Count);
    if (rounded.Exponent < 0) {
        text += "0.";
        text.append(digits, count);
        return;
    }
    const auto before = static_cast<std::size_t>(rounded.Exponent + 1);
    text.append(digits, before);
    text += '.';
    text.append(digits + before, count - before);
}

// 'E', the sign and at least two digits.
void AppendExponent(NumberChars& text, int exponent) {
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        text += '0';
    }
    std::array<char, 8> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    (void)ec;
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// The exponent form with one digit before the point: 2.500000E+08.
void AppendOneDigitBeforePoint(NumberChars& text, const RoundedReal& rounded) {
    text += rounded.Digits[0];
    text += '.';
    text.append(rounded.Digits.data() + 1, static_cast<std::size_t>(rounded.Count - 1));
    AppendExponent(text, rounded.Exponent);
}

// Seven digits are ten times finer just below a power of ten than just above it, and there
// finer than the floats themselves in a few decades (10^28, and 10^-38 among the subnormals).
// The float nearest to such a power may then round to 9999999 of the decade below, so that the
// power's text, which the floats just above it are written as, would read back as a float with
// another text. That float is written as the power, which reads back as it.
void WriteAsThePowerThatReadsBack(RoundedReal& rounded, float x) {
    const auto digits = rounded.Digits.begin();
    if (std::any_of(digits, digits + rounded.Count, [](char c) { return c != '9'; })) {
        return;
    }
    NumberChars power;
    power += '1';
    AppendExponent(power, rounded.Exponent + 1);
    if (ExactTextToReal(power.View()) == std::abs(x)) {
        std::fill_n(digits, rounded.Count, '0');
        rounded.Digits[0] = '1';
        ++rounded.Exponent;
    }
}

// Seven digits round the smallest normal float and the one after it down to 1.175494E-38, which
// lies below the smallest normal float and reads back as a subnormal one, which the program
// flushes to zero. A normal float whose seven digits fall below the normal range is written
// with the fewest digits that read back as itself.
void KeepNormalFloatsNormal(RoundedReal& rounded, float x) {
    constexpr float SmallestNormal = std::numeric_limits<float>::min();
    if (std::abs(x) < SmallestNormal || std::abs(x) >= 2 * SmallestNormal) {
        return;
    }
    NumberChars seven;
    AppendOneDigitBeforePoint(seven, rounded);
    if (ExactTextToReal(seven.View()) < SmallestNormal) {
        rounded = ShortestDigits(x);
    }
}

// Infinities and NaN cannot come from typed or read values (both refuse them), but a value
// computed elsewhere could be one; it gets a readable word instead of garbage digits.
std::string_view NonFiniteText(float x) {
    if (std::isnan(x)) {
        return "NaN";
    }
    return x < 0 ? "-Infinity" : "Infinity";
}

// A real text cut after the last non-zero digit of its fraction (the point stays), and its
// exponent part; a text without a point is left whole.
std::pair<std::string_view, std::string_view> CompactParts(std::string_view body) {
    // Plain loops: the writer compacts millions of texts, and a search for any of several
    // letters walks the text once per letter.
    std::size_t exponentStart = 0;
    bool point = false;
    while (exponentStart < body.size() && !IsExponentLetter(body[exponentStart])) {
        point = point || body[exponentStart] == '.';
        ++exponentStart;
    }
    if (!point) {
        return {body, {}};
    }
    std::size_t end = exponentStart;
    while (body[end - 1] == ' ') {
        --end;
    }
    // The point is not a '0', so the search stops at it at the latest and the point stays.
    while (body[end - 1] == '0') {
        --end;
    }
    return {body.substr(0, end), body.substr(exponentStart)};
}

enum class ExponentLayout { OneDigitBeforePoint, ZeroBeforePoint };

// The digits left once the zeros that end the fraction are dropped, the first `whole` digits
// standing before the point: what CompactParts leaves of the text, found without writing it.
int DigitsKept(const RoundedReal& rounded, int whole) {
    int kept = rounded.Count;
    while (kept > whole && rounded.Digits[static_cast<std::size_t>(kept - 1)] == '0') {
        --kept;
    }
    return kept;
}

NumberChars GeneralRealChars(float x, ExponentLayout layout) {
    NumberChars text;
    if (!std::isfinite(x)) {
        return text += NonFiniteText(x);
    }
    // Negative zero is written as zero: a sign on it would only confuse.
    if (x == 0) {
        return text += "0.";
    }
    RoundedReal rounded = RoundToSevenDigits(x);
    WriteAsThePowerThatReadsBack(rounded, x);
    KeepNormalFloatsNormal(rounded, x);
    if (rounded.Negative) {
        text += '-';
    }
    const auto count = static_cast<std::size_t>(rounded.Count);
    // Written compact, without the zeros that would end its fraction.
    if (InFixedRange(rounded)) {
        rounded.Count = DigitsKept(rounded, std::max(rounded.Exponent + 1, 0));
        AppendFixed(text, rounded);
    } else if (layout == ExponentLayout::OneDigitBeforePoint) {
        rounded.Count = DigitsKept(rounded, 1);
        AppendOneDigitBeforePoint(text, rounded);
    } else {
        // Where more than seven digits leave no room for the zero before the point in a file
        // text, it goes: .5 stands for 0.5. Decided on the digits before compacting.
        if (text.size() + 2 + count + ExponentWidth <= FileRealWidth) {
            text += '0';
        }
        text += '.';
        text.append(rounded.Digits.data(), static_cast<std::size_t>(DigitsKept(rounded, 0)));
        AppendExponent(text, rounded.Exponent + 1);
    }
    return text;
}

// Saturating: only the side of zero matters for an exponent this far out.
std::int64_t ExponentValue(std::string_view digits, bool negative) {
    constexpr std::int64_t Cap = 1'000'000'000;
    std::int64_t value = 0;
    for (const char c : digits) {
        value = std::min(Cap, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

// The parts of a decimal number in a text: an optional sign, digits with an optional point, and
// an exponent, introduced by one of the given letters and an optional sign, only when digits
// follow it.
struct DecimalText {
    bool Negative = false;
    const char* Begin = nullptr;           // the first digit or point, past the sign
    const char* End = nullptr;             // past the number
    const char* ExponentLetter = nullptr;  // End when there is no exponent
    std::string_view Integer;
    std::string_view Fraction;
    std::string_view ExponentDigits;
    bool NegativeExponent = false;

    bool HasDigits() const { return !Integer.empty() || !Fraction.empty(); }

    // Whether the value is 1 or more in magnitude, told from the place of its first non-zero
    // digit and the exponent, for a value beyond what a double holds in either direction.
    bool AtLeastOne() const {
        const std::size_t inInteger = Integer.find_first_not_of('0');
        const std::size_t inFraction = Fraction.find_first_not_of('0');
        if (inInteger == std::string_view::npos && inFraction == std::string_view::npos) {
            return false;  // zero digits stay zero whatever the exponent
        }
        const std::int64_t leading = inInteger != std::string_view::npos
                                         ? static_cast<std::int64_t>(Integer.size() - inInteger) - 1
                                         : -static_cast<std::int64_t>(inFraction) - 1;
        return leading + ExponentValue(ExponentDigits, NegativeExponent) >= 0;
    }
};

DecimalText ScanDecimal(std::string_view text, std::size_t i, std::string_view exponentLetters) {
    DecimalText number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.Negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    const std::size_t integerEnd = SkipDigits(text, numberStart);
    std::size_t fractionStart = integerEnd;
    std::size_t fractionEnd = integerEnd;
    if (integerEnd < text.size() && text[integerEnd] == '.') {
        fractionStart = integerEnd + 1;
        fractionEnd = SkipDigits(text, fractionStart);
    }
    number.Integer = text.substr(numberStart, integerEnd - numberStart);
    number.Fraction = text.substr(fractionStart, fractionEnd - fractionStart);
    std::size_t numberEnd = fractionEnd;
    const std::size_t letter = numberEnd;
    if (numberEnd < text.size() &&
        exponentLetters.find(text[numberEnd]) != std::string_view::npos) {
        std::size_t k = numberEnd + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            number.NegativeExponent = text[k] == '-';
            ++k;
        }
        const std::size_t digitsEnd = SkipDigits(text, k);
        if (digitsEnd > k) {
            number.ExponentDigits = text.substr(k, digitsEnd - k);
            numberEnd = digitsEnd;
        }
    }
    number.Begin = text.data() + numberStart;
    number.End = text.data() + numberEnd;
    number.ExponentLetter = numberEnd == letter ? number.End : text.data() + letter;
    return number;
}

// A typed real with the blanks around it dropped, a decimal comma as a point and a D exponent
// as E, the forms from_chars reads. Any other letter stays, so the text is still refused.
std::string PlainTypedReal(std::string_view text) {
    std::size_t end = text.size();
    const std::size_t start = SkipLeadingSpace(text);
    while (end > start && IsSpace(text[end - 1])) {
        --end;
    }
    std::string typed(text.substr(start, end - start));
    for (char& c : typed) {
        if (c == ',') {
            c = '.';
        } else if (IsExponentLetter(c)) {
            c = 'E';
        }
    }
    return typed;
}

}  // namespace

int DigitCount(int n) {
    int count = n < 0 ? 2 : 1;
    // The magnitude is taken unsigned so that the most negative int has one.
    auto magnitude = static_cast<std::uint32_t>(n);
    if (n < 0) {
        magnitude = 0u - magnitude;
    }
    while (magnitude >= 10) {
        magnitude /= 10;
        ++count;
    }
    return count;
}

std::string IntegerText(int n, int width) {
    std::array<char, 16> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    (void)ec;
    const auto length = static_cast<int>(end - digits.data());
    std::string text;
    if (width > length) {
        text.assign(static_cast<std::size_t>(width - length), ' ');
    }
    text.append(digits.data(), end);
    return text;
}

std::string CompactRealText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    const auto [mantissa, exponent] = CompactParts(text.substr(first, last - first + 1));
    std::string result(mantissa);
    result += exponent;
    return result;
}

std::string RealDisplayText(float x) {
    return std::string(RealDisplayChars(x).View());
}

NumberChars RealDisplayChars(float x) {
    return GeneralRealChars(x, ExponentLayout::OneDigitBeforePoint);
}

std::string FileRealText(float x) {
    return std::string(FileRealChars(x).View());
}

NumberChars FileRealChars(float x) {
    return GeneralRealChars(x, ExponentLayout::ZeroBeforePoint);
}

std::int64_t TextToInteger(std::string_view text) {
    std::size_t i = SkipLeadingSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Gathered unsigned and held at the limit of its sign, so any run of digits is safe.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative) {
        return static_cast<std::int64_t>(magnitude);
    }
    if (magnitude == limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return -static_cast<std::int64_t>(magnitude);
}

std::optional<float> AnyTextToReal(std::string_view text) {
    const std::string typed = PlainTypedReal(text);
    if (std::none_of(typed.begin(), typed.end(), IsDigit)) {
        return 0.0f;
    }
    const DecimalText number = ScanDecimal(typed, 0, "E");
    if (!number.HasDigits() || number.End != typed.data() + typed.size()) {
        return std::nullopt;
    }
    // Whether a float holds the value is decided on the text by the float conversion, as the
    // reader decides it, so a value typed and the same value read agree. It reports both ends of
    // the range alike; only a value of 1 or more has gone past the largest float.
    float nearest = 0;
    if (std::from_chars(number.Begin, number.End, nearest, std::chars_format::general).ec ==
            std::errc::result_out_of_range &&
        number.AtLeastOne()) {
        return std::nullopt;
    }
    // The value itself is rounded to double first, then to float. The sign is applied
    // afterwards: from_chars takes no '+'.
    double value = 0;
    if (std::from_chars(number.Begin, number.End, value, std::chars_format::general).ec ==
        std::errc::result_out_of_range) {
        value = 0.0;  // below the smallest double, so below every float too
    }
    // A value just past the largest float whose nearest float is still the largest one: the
    // conversion of a double beyond the float range is undefined, so it is taken here.
    value = std::min(value, static_cast<double>(std::numeric_limits<float>::max()));
    const auto result = static_cast<float>(value);
    return number.Negative ? -result : result;
}

bool IsUnfinishedReal(std::string_view text) {
    const std::string typed = PlainTypedReal(text);
    const DecimalText number = ScanDecimal(typed, 0, "E");
    const std::string_view rest(number.End,
                                static_cast<std::size_t>(typed.data() + typed.size() - number.End));
    return number.HasDigits() && number.ExponentLetter == number.End &&
           (rest == "E" || rest == "E+" || rest == "E-");
}

namespace {

// The common case, a real as the file writes it, converted as the whole rule would convert it:
// from_chars takes a text that starts with a digit, a point or a minus sign and one of them,
// and goes on only in digits, a point and an exponent with E; the rest is left to the rule.
std::optional<float> PlainTextToReal(std::string_view text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start >= text.size() || !(IsDigit(text[start]) || text[start] == '.')) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<float> ExactTextToReal(std::string_view text) {
    if (const std::optional<float> plain = PlainTextToReal(text)) {
        return plain;
    }
    const DecimalText number = ScanDecimal(text, 0, "eEdD");
    if (!number.HasDigits() || number.End != text.data() + text.size()) {
        return std::nullopt;
    }
    // from_chars knows E only: a number with D is converted again with E in its place.
    std::string plain;
    std::string_view converted(number.Begin, static_cast<std::size_t>(number.End - number.Begin));
    if (number.ExponentLetter != number.End && *number.ExponentLetter != 'E' &&
        *number.ExponentLetter != 'e') {
        plain.assign(number.Begin, number.ExponentLetter);
        plain += 'E';
        plain.append(number.ExponentLetter + 1, number.End);
        converted = plain;
    }
    float value = 0;
    const auto [ptr, ec] = std::from_chars(converted.data(), converted.data() + converted.size(),
                                           value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (number.AtLeastOne()) {
            return std::nullopt;  // no float holds it
        }
        value = 0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return number.Negative ? -value : value;
}

}  // namespace quillon::model
