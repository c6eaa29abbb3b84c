#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quillon::geometry_file {

// The free-format read of a list of integers and reals from one text: values are taken in
// order, separated by blanks or by a comma (with blanks around it or not). An integer is an
// optional sign and digits; a real may also carry a decimal point and an exponent introduced by
// E or D, as in 5.E-02, 1.5E+08 or 2.D-3. The first value that is not a valid number of the type
// asked for ends the read: it and every later request give nothing, so what was read before it
// keeps its value and what was not stays as it was.
class FreeFormatRead {
  public:
    explicit FreeFormatRead(std::string_view text) : text_(text) {}

    std::optional<int> Integer();
    std::optional<float> Real();
    // An integer as Integer() reads it, but one beyond 32 bits is held at the nearest end
    // instead of ending the read: a typed number too large is out of range, not no number.
    std::optional<int> HeldInteger();

    // True once a value failed to convert; false when the text merely ran out.
    bool Failed() const { return failed_; }
    // No value is left in the text (only blanks and separators), and none failed.
    bool Exhausted() const;

  private:
    template <class Number>
    std::optional<Number> Take(std::optional<Number> (*convert)(std::string_view));
    // The next value's text, past its separator; empty when the text has none left.
    std::string_view NextValue();

    std::string_view text_;
    std::size_t position_ = 0;
    bool failed_ = false;
    bool first_ = true;
};

}  // namespace quillon::geometry_file
