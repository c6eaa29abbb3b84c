#include "exchange/row_reader.h"

#include <algorithm>
#include <optional>

#include "geometry_file/free_format.h"
#include "model/number_text.h"

namespace quillon::exchange {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One cell between separators, by the rules of a typed field, except that a cell without a
// digit (empty, a word) is no number rather than 0. False when it is no number. The value is
// passed out rather than returned as an optional, which a caller of millions of cells would
// have to read back from memory.
bool CellValue(std::string_view cell, ValueKind kind, double& value) {
    cell = Trimmed(cell);
    if (kind == ValueKind::Integer) {
        const std::optional<int> integer = model::HeldTextToInteger(cell);
        value = integer.value_or(0);
        return integer.has_value();
    }
    const std::optional<float> real = model::TextToReal(cell);
    // The rule reads a text without a digit as 0; only then is the text looked at again.
    if (!real || (*real == 0 && std::none_of(cell.begin(), cell.end(), IsDigit))) {
        return false;
    }
    value = *real;
    return true;
}

// The values of a line split at the separator, read by kind; `kinds` empty reads every cell as
// a real, only to learn whether all are numbers. The count of values, or nothing when one is
// not a number or there are more than `kinds` (when given) allows.
std::optional<std::size_t> ReadCells(std::string_view line, char separator,
                                     std::span<const ValueKind> kinds,
                                     std::array<double, MostValues>& values) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(line.find(separator, start), line.size());
        const bool any = kinds.empty();
        if (!any && count == kinds.size()) {
            return std::nullopt;
        }
        double value = 0;
        if (!CellValue(line.substr(start, end - start), any ? ValueKind::Real : kinds[count],
                       value)) {
            return std::nullopt;
        }
        if (!any) {
            values[count] = value;
        }
        ++count;
        if (end == line.size()) {
            return count;
        }
        start = end + 1;
    }
}

// The same in the free format of the geometry file, where a comma separates values.
std::optional<std::size_t> ReadFreeFormat(std::string_view line, std::span<const ValueKind> kinds,
                                          std::array<double, MostValues>& values) {
    geometry_file::FreeFormatRead read(line);
    std::size_t count = 0;
    if (kinds.empty()) {
        while (read.Real()) {
            ++count;
        }
    } else {
        for (; count < kinds.size(); ++count) {
            std::optional<double> value;
            if (kinds[count] == ValueKind::Integer) {
                value = read.HeldInteger();
            } else {
                value = read.Real();
            }
            if (!value) {
                break;
            }
            values[count] = *value;
        }
    }
    if (read.Failed() || !read.Exhausted()) {
        return std::nullopt;
    }
    return count;
}

// What a line is split at: a tab when it holds one, else a semicolon when it holds one; 0 for
// the free format.
char SeparatorOf(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) {
        return '\t';
    }
    return line.find(';') != std::string_view::npos ? ';' : '\0';
}

std::optional<std::size_t> ReadLine(std::string_view line, std::span<const ValueKind> kinds,
                                    std::array<double, MostValues>& values) {
    const char separator = SeparatorOf(line);
    return separator == '\0' ? ReadFreeFormat(line, kinds, values)
                             : ReadCells(line, separator, kinds, values);
}

}  // namespace

bool RowReader::Next(TableRow& row) {
    while (position_ < text_.size()) {
        const std::size_t end = std::min(text_.find('\n', position_), text_.size());
        const std::string_view line = text_.substr(position_, end - position_);
        position_ = end + 1;
        ++line_;
        if (Trimmed(line).empty()) {
            continue;
        }
        std::array<double, MostValues> values{};
        if (!seenFirst_) {
            seenFirst_ = true;
            if (!ReadLine(line, {}, values)) {
                continue;
            }
        }
        row = TableRow{};
        row.Line = line_;
        const std::optional<std::size_t> count = ReadLine(line, shape_.Kinds, row.Values);
        row.Readable = count && *count >= shape_.Least;
        return true;
    }
    return false;
}

}  // namespace quillon::exchange
