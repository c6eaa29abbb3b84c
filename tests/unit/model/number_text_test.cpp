#include "model/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/problem_store.h"

namespace quillon::model {
namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();
constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float SmallestNormal = std::numeric_limits<float>::min();
const float AfterSmallestNormal = std::nextafter(SmallestNormal, 1.0f);

// The float just below 0.1: its seven-digit rounding stays below 0.1, so it takes the
// exponent form.
const float JustBelowTenth = std::nextafter(0.1f, 0.0f);

TEST(DigitCountTest, CountsCharactersOfTheDecimalText) {
    struct Case {
        int Value;
        int Expected;
    };
    const Case cases[] = {
        {0, 1},        {9, 1},        {10, 2},           {999, 3},      {1000, 4},
        {-1, 2},       {-45, 3},      {9999999, 7},      {10000000, 8}, {-10000000, 9},
        {INT_MAX, 10}, {INT_MIN, 11}, {INT_MIN + 1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(DigitCount(c.Value), c.Expected);
    }
}

TEST(DigitCountTest, IsExactOnBothSidesOfEveryPowerOfTen) {
    for (std::int64_t power = 1; power <= INT_MAX; power *= 10) {
        for (std::int64_t value : {power - 1, power, power + 1, -(power - 1), -power}) {
            if (value < INT_MIN || value > INT_MAX) {
                continue;
            }
            const int n = static_cast<int>(value);
            SCOPED_TRACE(n);
            EXPECT_EQ(DigitCount(n), static_cast<int>(std::to_string(n).size()));
        }
    }
}

TEST(IntegerTextTest, RightAlignsAndNeverCuts) {
    struct Case {
        int Value;
        int Width;
        std::string Expected;
    };
    const Case cases[] = {
        {4, 4, "   4"},        {12, 2, "12"}, {3, 2, " 3"},
        {-3, 3, " -3"},        {0, 1, "0"},   {12345, 2, "12345"},
        {-12345, 0, "-12345"}, {7, -5, "7"},  {INT_MIN, 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value) + " in " + std::to_string(c.Width));
        EXPECT_EQ(IntegerText(c.Value, c.Width), c.Expected);
    }
    EXPECT_EQ(IntegerText(-907), "-907");
    EXPECT_EQ(IntegerText(INT_MAX), "2147483647");
}

TEST(CompactRealTextTest, DropsLeadingBlanksAndTrailingFractionZeros) {
    struct Case {
        std::string Input;
        std::string Expected;
    };
    const Case cases[] = {
        {"   1.5000000", "1.5"},
        {"1.2340000E+02", "1.234E+02"},
        {"0.000000", "0."},
        {"-2.0000000E-05", "-2.E-05"},
        {"100", "100"},
        {"1.0D+00", "1.D+00"},
        {".5000", ".5"},
        {"1.5E+00", "1.5E+00"},
        {"  1E+05", "1E+05"},
        {"1.0e-05", "1.e-05"},
        {"1.0d+03", "1.d+03"},
        {"   100.0000    ", "100."},
        {"120.00E+03", "120.E+03"},
        {"  9999999.    ", "9999999."},
        {"-0.000", "-0."},
        {"1.5E+10", "1.5E+10"},  // the zero of the exponent stays
        {"          ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input + "\"");
        EXPECT_EQ(CompactRealText(c.Input), c.Expected);
    }
}

struct RealCase {
    float Value;
    std::string Display;
    std::string File;
};

TEST(RealTextTest, WritesSevenSignificantDigitsInTheRightForm) {
    const RealCase cases[] = {
        {1000, "1000.", "1000."},
        {0.25f, "0.25", "0.25"},
        {2.5E+08f, "2.5E+08", "0.25E+09"},
        {0, "0.", "0."},
        {-0.0f, "0.", "0."},
        {0.05f, "5.E-02", "0.5E-01"},
        {2.5f, "2.5", "2.5"},
        {7.85f, "7.85", "7.85"},
        {210, "210.", "210."},
        {785, "785.", "785."},
        {-3, "-3.", "-3."},
        {0.01f, "1.E-02", "0.1E-01"},
        {-0.01f, "-1.E-02", "-0.1E-01"},
        {1.5E+08f, "1.5E+08", "0.15E+09"},
        {2.1E+08f, "2.1E+08", "0.21E+09"},
        {NotGiven, "1.E-30", "0.1E-29"},
        {-2.5E-05f, "-2.5E-05", "-0.25E-04"},
        // Rounding to seven digits.
        {1.2345678f, "1.234568", "1.234568"},
        {1234567.75f, "1234568.", "1234568."},
        {0.1234567f, "0.1234567", "0.1234567"},
        {123.456f, "123.456", "123.456"},
        // The limits of the fixed form.
        {0.1f, "0.1", "0.1"},
        {-0.1f, "-0.1", "-0.1"},
        {JustBelowTenth, "9.999999E-02", "0.9999999E-01"},
        {9999999, "9999999.", "9999999."},
        {-9999999, "-9999999.", "-9999999."},
        {1.0E+07f, "1.E+07", "0.1E+08"},
        // These floats lie just below a power of ten and round up into the next decade.
        {1.0E+11f, "1.E+11", "0.1E+12"},
        {1.0E-23f, "1.E-23", "0.1E-22"},
        // The ends of the float range.
        {LargestFloat, "3.402823E+38", "0.3402823E+39"},
        {-LargestFloat, "-3.402823E+38", "-0.3402823E+39"},
        {SmallestFloat, "1.401298E-45", "0.1401298E-44"},
        // Not numbers a dialog or file should hold, but they must not crash or print garbage.
        {Infinity, "Infinity", "Infinity"},
        {-Infinity, "-Infinity", "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(RealDisplayText(c.Value), c.Display);
        EXPECT_EQ(FileRealText(c.Value), c.File);
    }
}

double ParseWhole(const std::string& text) {
    double value = std::numeric_limits<double>::quiet_NaN();
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc{});
    EXPECT_EQ(ptr, text.data() + text.size()) << "not wholly a number";
    return value;
}

bool IsNonZeroDigit(char c) {
    return c >= '1' && c <= '9';
}

// Over floats spread across the whole finite range: both texts denote the value rounded to
// seven digits, the form follows that rounded value, and a file text fits its 14 characters.
TEST(RealTextTest, EveryFiniteFloatReadsBackWithinSevenDigits) {
    std::vector<float> values;
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 65537u) {
        float x = 0;
        std::memcpy(&x, &bits, sizeof x);
        values.push_back(x);
        values.push_back(-x);
    }
    for (const float x : {0.1f, JustBelowTenth, 9999999.0f, 1.0E+07f, 1.0E+11f, 1.0E-23f,
                          LargestFloat, SmallestFloat}) {
        values.push_back(x);
        values.push_back(-x);
    }
    for (const float x : values) {
        const std::string display = RealDisplayText(x);
        const std::string file = FileRealText(x);
        SCOPED_TRACE(display + " / " + file);
        ASSERT_LE(file.size(), 14u);

        const double shown = ParseWhole(display);
        const double written = ParseWhole(file);
        EXPECT_EQ(shown, written);
        EXPECT_LE(std::abs(written - x), 5.0000001e-7 * std::abs(static_cast<double>(x)));

        const bool fixed = std::abs(written) >= 0.1 && std::abs(written) < 1e7;
        EXPECT_EQ(file.find('E') == std::string::npos, fixed);
        EXPECT_EQ(display.find('E') == std::string::npos, fixed);
        if (!fixed) {
            const std::size_t start = x < 0 ? 1 : 0;
            EXPECT_EQ(file.compare(start, 2, "0."), 0);
            EXPECT_TRUE(IsNonZeroDigit(file[start + 2]));
            EXPECT_TRUE(IsNonZeroDigit(display[start]));
            EXPECT_EQ(display[start + 1], '.');
        }
    }
}

// A file text reads back as a float whose file text is that text again, also where seven digits
// are finer than the floats, just below 10^28 and 10^-38: the floats nearest to those powers
// would round to 9999999 of the decade below, while the floats just above them are written as
// the power. A normal float never reads back as a subnormal one, which the program flushes to
// zero: the smallest normal float and the next one, whose seven digits fall below the normal
// range, take the digits that read back as themselves, the zero before the point giving way to
// the sign within the 14 characters.
TEST(RealTextTest, AFileTextReadsBackAsAFloatWithTheSameText) {
    const RealCase readingBackAsThemselves[] = {
        {0x1.027e72p+93f, "1.E+28", "0.1E+29"},
        {-0x0.d9c7dcp-126f, "-1.E-38", "-0.1E-37"},
        {SmallestNormal, "1.1754944E-38", "0.11754944E-37"},
        {-SmallestNormal, "-1.1754944E-38", "-.11754944E-37"},
        {AfterSmallestNormal, "1.1754945E-38", "0.11754945E-37"},
        {-AfterSmallestNormal, "-1.1754945E-38", "-.11754945E-37"},
    };
    for (const RealCase& c : readingBackAsThemselves) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(RealDisplayText(c.Value), c.Display);
        EXPECT_EQ(FileRealText(c.Value), c.File);
        EXPECT_EQ(ExactTextToReal(c.File), c.Value);
        EXPECT_EQ(TextToReal(c.Display), c.Value);
    }
    // The floats around every power of ten in the float range and around the smallest normal
    // float, and floats spread over the whole range, either sign.
    std::vector<float> values;
    const auto around = [&values](float x, int steps) {
        for (int step = 0; step < steps; ++step) {
            x = std::nextafter(x, 0.0f);
        }
        for (int step = 0; step <= 2 * steps; ++step, x = std::nextafter(x, Infinity)) {
            values.push_back(x);
            values.push_back(-x);
        }
    };
    for (int exponent = -45; exponent <= 38; ++exponent) {
        around(ExactTextToReal("1E" + std::to_string(exponent)).value(), 8);
    }
    around(SmallestNormal, 100);
    for (std::uint32_t bits = 7; bits < 0x7f800000u; bits += 32771u) {
        const auto x = std::bit_cast<float>(bits);
        values.push_back(x);
        values.push_back(-x);
    }
    for (const float x : values) {
        const std::string file = FileRealText(x);
        SCOPED_TRACE(file);
        ASSERT_LE(file.size(), 14u);
        const std::optional<float> read = ExactTextToReal(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(FileRealText(*read), file);
        if (std::abs(x) >= SmallestNormal) {
            EXPECT_GE(std::abs(*read), SmallestNormal)
                << "a subnormal float, which the program flushes to zero";
        }
    }
}

// The file's rule for a whole real: its forms, with either exponent letter and any sign, and
// nothing that is not one, however much of it a library conversion would take.
TEST(WholeRealTextTest, TakesTheFileFormsOnly) {
    struct Case {
        std::string Input;
        std::optional<float> Expected;
    };
    const Case cases[] = {
        {"2.5", 2.5f},
        {"-2.5", -2.5f},
        {"+2.5", 2.5f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"-.5", -0.5f},
        {"1.5E+08", 1.5e8f},
        {"0.5e-1", 0.05f},
        {"1.5D3", 1500.0f},
        {"2.d-3", 0.002f},
        {"+0.1268667E+12", 0.1268667e12f},
        {"7", 7.0f},
        {"1e-50", 0.0f},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1E", std::nullopt},
        {"1.5E+", std::nullopt},
        {"1.5 ", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e39", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input + "\"");
        EXPECT_EQ(ExactTextToReal(c.Input), c.Expected);
    }
    EXPECT_TRUE(std::signbit(*ExactTextToReal("-1e-50")));
}

TEST(TextToIntegerTest, TakesTheLeadingDecimalDigits) {
    struct Case {
        std::string Input;
        std::int64_t Expected;
    };
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {
        {"42", 42},
        {"   42", 42},
        {"\t7", 7},
        {"+8", 8},
        {"-17abc", -17},
        {"12 34", 12},
        {"1.9", 1},
        {"1e3", 1},
        {"007", 7},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {" - 5", 0},
        {"+-5", 0},
        // Returned whole; the caller judges the 32-bit range.
        {"2147483648", 2147483648LL},
        {"-2147483649", -2147483649LL},
        {"9223372036854775807", Max},
        {"-9223372036854775808", Min},
        // Too long for 64 bits: held at the limit of its sign.
        {"9223372036854775808", Max},
        {"-9223372036854775809", Min},
        {"99999999999999999999999999999999", Max},
        {"-99999999999999999999999999999999", Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input + "\"");
        EXPECT_EQ(TextToInteger(c.Input), c.Expected);
    }
}

// A whole integer text: read exactly within 32 bits, held at the nearest end beyond them, and
// no integer at all when anything but a sign and digits is in it.
TEST(WholeIntegerTextTest, ExactWithin32BitsHeldBeyond) {
    struct Case {
        std::string Input;
        std::optional<int> Exact;
        std::optional<int> Held;
    };
    constexpr int Max = INT_MAX;
    constexpr int Min = INT_MIN;
    const Case cases[] = {
        {"42", 42, 42},
        {"+42", 42, 42},
        {"-0", 0, 0},
        {"2147483647", Max, Max},
        {"-2147483648", Min, Min},
        {"2147483648", std::nullopt, Max},
        {"-2147483649", std::nullopt, Min},
        {"+" + std::string(400, '9'), std::nullopt, Max},
        {"-" + std::string(400, '9'), std::nullopt, Min},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"99999999999x", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input.substr(0, 40) + "\"");
        EXPECT_EQ(ExactTextToInteger(c.Input), c.Exact);
        EXPECT_EQ(HeldTextToInteger(c.Input), c.Held);
    }
}

// A field holds one real, never cut: blanks around it, a decimal comma and a D exponent are
// taken; any other text after the number refuses the whole text; a text without any digit is
// no number and gives 0.
TEST(TextToRealTest, ReadsTheWholeTextAsOneNumber) {
    struct Case {
        std::string Input;
        std::optional<float> Expected;
    };
    const Case cases[] = {
        {"2.5", 2.5f},
        {"  -3", -3.0f},
        {"\t7.85", 7.85f},
        {"+.5", 0.5f},
        {"5.", 5.0f},
        {"2E-2", 0.02f},
        {"1e+2", 100.0f},
        {"1e-30", NotGiven},
        // A decimal comma.
        {"1,5", 1.5f},
        {",5", 0.5f},
        {"-1,5e3", -1500.0f},
        {"7,", 7.0f},
        // D is an exponent letter, as in the file.
        {"1d5", 1e5f},
        {"1.5D-3", 1.5e-3f},
        {"-2,5d+2", -250.0f},
        // Trailing blanks are no text after the number.
        {"2.5   ", 2.5f},
        {" 1e3\t ", 1000.0f},
        // Text after the number.
        {"12abc", std::nullopt},
        {"1.5e3x", std::nullopt},
        {"0.5 m2", std::nullopt},
        {"3 4", std::nullopt},
        {"1.5.5", std::nullopt},
        {"1,5,5", std::nullopt},
        {"1,5.5", std::nullopt},
        {"1e", std::nullopt},
        {"1.5E+", std::nullopt},
        {"1d", std::nullopt},
        {"1e5e", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        // Digits that make no number.
        {"-.e5", std::nullopt},
        {"e5", std::nullopt},
        {"abc1", std::nullopt},
        // No digit at all: no number, 0.
        {"", 0.0f},
        {"   ", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {",", 0.0f},
        {"abc", 0.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"\xEF\xBC\x91", 0.0f},  // a fullwidth one is no decimal digit
        // Rounded first to double, then to float: the text lies just above the midpoint of
        // two floats, but its double is the midpoint itself, which rounds to even.
        {"1.00000005960464477550", 1.0f},
        {"1.4e-45", SmallestFloat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input + "\"");
        EXPECT_EQ(TextToReal(c.Input), c.Expected);
    }
}

// A short plain decimal takes a quicker way than a text with blanks around it; both must give
// the same float, to the sign of a zero.
TEST(TextToRealTest, ReadsAPlainDecimalAsWithBlanksAroundIt) {
    const char* texts[] = {"2.5",
                           "-3",
                           "5.",
                           ".5",
                           "-.5",
                           "-0",
                           "0.",
                           "1.00000005960464477550",
                           "0.1",
                           "16777217",
                           "-123456.789",
                           "999999999999999999999999999999",
                           "9999999999999999999999999999999",
                           "0.000000000000000000000000001",
                           "340282356779733661637539395458142568448",
                           "340282366920938463463374607431768211456"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<float> plain = TextToReal(text);
        const std::optional<float> spaced = TextToReal(std::string(" ") + text + " ");
        ASSERT_EQ(plain.has_value(), spaced.has_value());
        if (plain) {
            EXPECT_EQ(*plain, *spaced);
            EXPECT_EQ(std::signbit(*plain), std::signbit(*spaced));
        }
    }
}

// The plain decimals of every kind a table holds, read the quick way, against the same values
// read by the whole rule: with a blank before them, with a decimal comma, and as digits with an
// exponent. Bit for bit, so a zero's sign counts. The texts come from floats of every range and
// from the points halfway between neighbouring floats, where a rounding that strays shows,
// written with from one to seventeen significant digits, and from digits and points at random.
TEST(TextToRealTest, ReadsManyPlainDecimalsAsTheWholeRuleDoes) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "0.",
                                      ".0",
                                      "-.0",
                                      "00000000000000000000000000000",
                                      "9007199254740993",
                                      "9007199254740992.5",
                                      "0.30000001192092896",
                                      "16777216.5",
                                      "16777217",
                                      "1" + std::string(29, '0'),
                                      "0." + std::string(27, '0') + "1"};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    const auto write = [&texts](double value, int significant) {
        std::array<char, 400> chars{};
        // The digits after the point that give the significant digits wanted, for a fixed text.
        const int magnitude =
            value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
        const int fraction = std::max(0, significant - 1 - magnitude);
        const auto [end, ec] = std::to_chars(chars.data(), chars.data() + chars.size(), value,
                                             std::chars_format::fixed, fraction);
        ASSERT_EQ(ec, std::errc{});
        texts.emplace_back(chars.data(), end);
    };
    for (int i = 0; i < 20000; ++i) {
        // Floats from about 1e-12 to 1e13, either sign.
        const std::uint32_t bits = (next() % (0x55000000u - 0x2b000000u) + 0x2b000000u) |
                                   (next() % 2 == 0 ? 0x80000000u : 0u);
        const float x = std::bit_cast<float>(bits);
        const double halfway = (static_cast<double>(x) + std::nextafter(x, Infinity)) / 2;
        const int significant = static_cast<int>(next() % 17) + 1;
        write(x, significant);
        write(halfway, significant);
        write(halfway, 17);
        // Digits and a point at random, up to thirty characters.
        std::string digits(next() % 29 + 1, '0');
        for (char& c : digits) {
            c = static_cast<char>('0' + next() % 10);
        }
        digits.insert(next() % (digits.size() + 1), 1, '.');
        texts.push_back((next() % 2 == 0 ? "-" : "") + digits);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<float> quick = TextToReal(text);
        ASSERT_TRUE(quick.has_value());
        const auto same = [&](const std::string& other) {
            SCOPED_TRACE(other);
            const std::optional<float> whole = TextToReal(other);
            ASSERT_TRUE(whole.has_value());
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*quick), std::bit_cast<std::uint32_t>(*whole));
        };
        same(" " + text);
        std::string comma = text;
        std::replace(comma.begin(), comma.end(), '.', ',');
        same(comma);
        const std::size_t point = text.find('.');
        if (point != std::string::npos) {
            std::string exponent = text;
            exponent.erase(point, 1);
            same(exponent + "E-" + std::to_string(text.size() - point - 1));
        }
    }
}

// Only a number followed by an exponent letter and at most its sign can still become a number
// by typing on.
TEST(TextToRealTest, KnowsANumberWhoseExponentIsStillTyped) {
    struct Case {
        std::string Input;
        bool Unfinished;
    };
    const Case cases[] = {
        {"1e", true},   {"1.5E+", true}, {"2,5d-", true},  {" 3D ", true},    {"1", false},
        {"1e5", false}, {"1e5e", false}, {"1e+-", false},  {"1x", false},     {"e", false},
        {"-e", false},  {"", false},     {"1e39e", false}, {"1.5.5e", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.Input + "\"");
        EXPECT_EQ(IsUnfinishedReal(c.Input), c.Unfinished);
        EXPECT_FALSE(TextToReal(c.Input) && c.Unfinished);
    }
}

// A value no float holds is refused, as the reader refuses it in a file; one just past the
// largest float whose nearest float is still the largest is that float, and one too small for
// any float is zero.
TEST(TextToRealTest, RefusesValuesBeyondTheFloatRange) {
    struct Case {
        std::string Input;
        std::optional<float> Expected;
    };
    const std::string manyZeros(400, '0');
    const Case cases[] = {
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"  1e39 N", std::nullopt},
        {"1" + manyZeros, std::nullopt},
        {"1e99999999999999999999999", std::nullopt},
        {"0.001e42", std::nullopt},
        // Halfway between the largest float and the next power of two, and just either side.
        {"340282356779733661637539395458142568448", std::nullopt},
        {"3.4028236e38", std::nullopt},
        {"340282356779733661637539395458142568447", LargestFloat},
        {"3.4028235e38", LargestFloat},
        {"-3.4028235e38", -LargestFloat},
        {"3.4028234663852886e38", LargestFloat},
        {"0.001e40", 1e37f},
        {"1e-50", 0.0f},
        {"1e-400", 0.0f},
        {"0." + manyZeros + "1", 0.0f},
        {"1e-99999999999999999999999", 0.0f},
        {"0e99999999999999999999999", 0.0f},
        {manyZeros + "e400", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input.substr(0, 40));
        const std::optional<float> value = TextToReal(c.Input);
        EXPECT_EQ(value, c.Expected);
        // The reader agrees on what a float holds.
        if (c.Input.find_first_of(" N") == std::string::npos) {
            EXPECT_EQ(ExactTextToReal(c.Input).has_value(), c.Expected.has_value());
        }
    }
    EXPECT_TRUE(std::signbit(*TextToReal("-1e-400")));
}

// What the file writes must read back to the same value where seven digits identify it,
// above all the NotGiven mark of an unentered coordinate.
TEST(TextToRealTest, ReadsFileTextsBack) {
    for (const float x :
         {NotGiven, 0.0f, 2.5f, -0.01f, 785.0f, 2.1E+08f, 1.5E+08f, 0.05f, 9999999.0f, -2.5E-05f}) {
        SCOPED_TRACE(FileRealText(x));
        EXPECT_EQ(TextToReal(FileRealText(x)), x);
        EXPECT_EQ(TextToReal(RealDisplayText(x)), x);
    }
}

}  // namespace
}  // namespace quillon::model
