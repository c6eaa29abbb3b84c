#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/number_text.h"

namespace quillon::geometry_file {

// The free-format read of a list of integers and reals from one text: values are taken in
// order, separated by blanks or by a comma (with blanks around it or not). An integer is an
// optional sign and digits; a real may also carry a decimal point and an exponent introduced by
// E or D, as in 5.E-02, 1.5E+08 or 2.D-3. The first value that is not a valid number of the type
// asked for ends the read: it and every later request give nothing, so what was read before it
// keeps its value and what was not stays as it was.
//
// Defined here, so that a reader of millions of values can have them inlined.
class FreeFormatRead {
  public:
    explicit FreeFormatRead(std::string_view text) : text_(text) {}

    std::optional<int> Integer() { return Taken<int>(model::ExactTextToInteger); }
    std::optional<float> Real() { return Taken<float>(model::ExactTextToReal); }
    // An integer as Integer() reads it, but one beyond 32 bits is held at the nearest end
    // instead of ending the read: a typed number too large is out of range, not no number.
    std::optional<int> HeldInteger() { return Taken<int>(model::HeldTextToInteger); }
    // The same reads into a value that is left alone when there is none: true when there was.
    // For a reader of millions of values, which they spare a wrapping of each.
    bool Read(int& value) { return Take(value, model::ExactTextToInteger); }
    bool Read(float& value) { return Take(value, model::ExactTextToReal); }

    // True once a value failed to convert; false when the text merely ran out.
    bool Failed() const { return failed_; }
    // No value is left in the text (only blanks and separators), and none failed.
    bool Exhausted() const;

  private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    std::size_t SkipBlanks(std::size_t i) const {
        while (i < text_.size() && IsBlank(text_[i])) {
            ++i;
        }
        return i;
    }

    template <class Number>
    bool Take(Number& value, std::optional<Number> (*convert)(std::string_view)) {
        if (failed_) {
            return false;
        }
        const std::string_view text = NextValue();
        if (failed_ || text.empty()) {
            return false;
        }
        const std::optional<Number> number = convert(text);
        if (!number) {
            failed_ = true;
            return false;
        }
        value = *number;
        return true;
    }
    template <class Number>
    std::optional<Number> Taken(std::optional<Number> (*convert)(std::string_view)) {
        Number value{};
        return Take(value, convert) ? std::optional<Number>(value) : std::nullopt;
    }

    // The next value's text, past its separator; empty when the text has none left.
    std::string_view NextValue() {
        std::size_t i = SkipBlanks(position_);
        if (!first_ && i < text_.size() && text_[i] == ',') {
            i = SkipBlanks(i + 1);
        }
        if (i == text_.size()) {
            return {};
        }
        std::size_t end = i;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != ',') {
            ++end;
        }
        first_ = false;
        position_ = end;
        // Two commas in a row hold no value, which no number is: the read ends there.
        if (end == i) {
            failed_ = true;
        }
        return text_.substr(i, end - i);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
    bool first_ = true;
};

}  // namespace quillon::geometry_file
