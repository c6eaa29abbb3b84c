/*
 * Checks the free-format read on arbitrary bytes. For each request pattern it reads values until
 * one is not given, then requires the read to have ended in exactly one of failed or exhausted,
 * with nothing after. It then writes the values back in file form, two spaces apart, and rereads
 * them with the same pattern. The reread must give the same count, end exhausted and give the same
 * file texts.
 */
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "checks.h"
#include "geometry_file/free_format.h"
#include "model/number_text.h"

namespace quillon::fuzz {
namespace {

using geometry_file::FreeFormatRead;

// What is asked for, in turn and over again while values come: 'I' an integer, 'R' a real.
constexpr std::string_view Requests[] = {"I", "R", "IR", "RRI"};

using Value = std::variant<int, float>;

// Any request other than 'I' reads a real; nothing comes back when the asked-for kind is not
// given.
std::optional<Value> Take(FreeFormatRead& read, char request) {
    if (request == 'I') {
        if (const std::optional<int> value = read.Integer()) {
            return *value;
        }
    } else if (const std::optional<float> value = read.Real()) {
        return *value;
    }
    return std::nullopt;
}

std::vector<Value> ReadAll(FreeFormatRead& read, std::string_view requests) {
    std::vector<Value> values;
    for (std::size_t i = 0;; ++i) {
        // The pattern repeats by index, so "RRI" asks real, real, integer, real, real, integer and
        // so on; the loop stops only when a value is not given.
        const std::optional<Value> value = Take(read, requests[i % requests.size()]);
        if (!value) {
            return values;
        }
        values.push_back(*value);
    }
}

// A value as the Geometry File writes it.
std::string FileText(const Value& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        return model::IntegerText(*integer);
    }
    return model::FileRealText(std::get<float>(value));
}

Finding EndFinding(const FreeFormatRead& read) {
    if (read.Failed() == read.Exhausted()) {
        return read.Failed() ? "a failed read that is also exhausted"
                             : "a read that gave nothing, neither failed nor exhausted";
    }
    return std::nullopt;
}

Finding ReadFinding(std::string_view bytes, std::string_view requests) {
    FreeFormatRead read(bytes);
    const std::vector<Value> values = ReadAll(read, requests);
    if (Finding finding = EndFinding(read)) {
        return finding;
    }
    // Both kinds are tried, so a value of either kind after the end is caught.
    if (read.Integer() || read.Real()) {
        return "a value after the read ended";
    }
    std::string written;
    for (const Value& value : values) {
        written += FileText(value) + "  ";
    }
    FreeFormatRead again(written);
    const std::vector<Value> reread = ReadAll(again, requests);
    if (reread.size() != values.size() || !again.Exhausted()) {
        return "the values written back do not all read: \"" + written + "\"";
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A real is read more precisely than it is written: its text is what must come back.
        if (FileText(reread[i]) != FileText(values[i])) {
            return "the value written as " + FileText(values[i]) + " reads back as " +
                   FileText(reread[i]);
        }
    }
    return std::nullopt;
}

}  // namespace

Finding CheckFreeFormatRead(std::string_view bytes) {
    for (const std::string_view requests : Requests) {
        // The first pattern that breaks is named in front of its finding.
        if (Finding finding = ReadFinding(bytes, requests)) {
            return "asking " + std::string(requests) + ": " + *finding;
        }
    }
    return std::nullopt;
}

}  // namespace quillon::fuzz
