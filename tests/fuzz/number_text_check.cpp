#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "checks.h"
#include "model/number_text.h"

namespace quillon::fuzz {
namespace {

// The longest text the file gives a real.
constexpr std::size_t FileRealWidth = 14;

// The float nearest to a decimal text, by a conversion other than the one under test: the C
// library's, which rounds correctly. A D exponent is written as E for it. The process keeps the
// "C" locale, so the point is the decimal separator.
float ReferenceReal(std::string_view text) {
    std::string plain(text);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
    return std::strtof(plain.c_str(), nullptr);
}

// Bit for bit, so that the sign of a zero counts.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// A float exactly, in hexadecimal.
std::string Exact(float x) {
    std::array<char, 32> text{};
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::hex);
    (void)ec;
    std::string exact(text.data(), end);
    exact.insert(exact.starts_with('-') ? 1 : 0, "0x");
    return exact;
}

Finding FileTextFinding(float x) {
    const std::string text = model::FileRealText(x);
    const std::string of = "the file text \"" + text + "\" of " + Exact(x);
    if (text.size() > FileRealWidth) {
        return of + " is longer than " + std::to_string(FileRealWidth);
    }
    const std::optional<float> read = model::ExactTextToReal(text);
    if (!read) {
        return of + " does not read";
    }
    if (const float nearest = ReferenceReal(text); !Same(*read, nearest)) {
        return of + " reads as " + Exact(*read) + ", not the nearest float " + Exact(nearest);
    }
    if (const std::string again = model::FileRealText(*read); again != text) {
        return of + " reads as " + Exact(*read) + ", whose file text is \"" + again + "\"";
    }
    // The program flushes subnormal floats to zero: a float it keeps must read back as one it
    // keeps.
    constexpr float SmallestNormal = std::numeric_limits<float>::min();
    if (std::abs(x) >= SmallestNormal && std::abs(*read) < SmallestNormal) {
        return of + " reads as the subnormal " + Exact(*read) + ", which is flushed to zero";
    }
    return std::nullopt;
}

Finding TextFinding(std::string_view text) {
    if (const std::optional<float> typed = model::TextToReal(text);
        typed && !std::isfinite(*typed)) {
        return "a typed real that is not finite";
    }
    if (const std::optional<float> read = model::ExactTextToReal(text)) {
        if (const float nearest = ReferenceReal(text); !Same(*read, nearest)) {
            return "\"" + std::string(text) + "\" reads as " + Exact(*read) +
                   ", not the nearest float " + Exact(nearest);
        }
    }
    return std::nullopt;
}

}  // namespace

Finding CheckNumberTexts(std::string_view bytes) {
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float x = 0;
        std::memcpy(&x, bytes.data() + at, sizeof x);
        if (model::RealDisplayText(x).empty()) {
            return "an empty display text for " + Exact(x);
        }
        if (std::isfinite(x)) {
            if (Finding finding = FileTextFinding(x)) {
                return finding;
            }
        }
    }
    return TextFinding(bytes);
}

}  // namespace quillon::fuzz
