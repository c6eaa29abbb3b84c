#include "geometry_file/free_format.h"

#include "model/number_text.h"

namespace quillon::geometry_file {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

}  // namespace

std::string_view FreeFormatRead::NextValue() {
    std::size_t i = SkipBlanks(text_, position_);
    if (!first_ && i < text_.size() && text_[i] == ',') {
        i = SkipBlanks(text_, i + 1);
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

bool FreeFormatRead::Exhausted() const {
    if (failed_) {
        return false;
    }
    for (std::size_t i = position_; i < text_.size(); ++i) {
        if (!IsBlank(text_[i]) && text_[i] != ',') {
            return false;
        }
    }
    return true;
}

template <class Number>
std::optional<Number> FreeFormatRead::Take(std::optional<Number> (*convert)(std::string_view)) {
    if (failed_) {
        return std::nullopt;
    }
    const std::string_view value = NextValue();
    if (failed_ || value.empty()) {
        return std::nullopt;
    }
    const std::optional<Number> number = convert(value);
    failed_ = !number;
    return number;
}

std::optional<int> FreeFormatRead::Integer() {
    return Take(model::ExactTextToInteger);
}

std::optional<int> FreeFormatRead::HeldInteger() {
    return Take(model::HeldTextToInteger);
}

std::optional<float> FreeFormatRead::Real() {
    return Take(model::ExactTextToReal);
}

}  // namespace quillon::geometry_file
