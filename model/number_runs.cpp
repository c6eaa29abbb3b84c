/*
 * Names ascending integers for text by their runs of consecutive values: NumberRunsText cuts the
 * numbers into runs, and RunText writes each run, joining its ends with the caller's word.
 */
#include "model/number_runs.h"

#include "model/number_text.h"

namespace quillon::model {

std::string RunText(int first, int last, std::string_view to) {
    if (first == last) {
        return IntegerText(first);
    }
    return IntegerText(first) + " " + std::string(to) + " " + IntegerText(last);
}

std::string NumberRunsText(std::span<const int> numbers, std::string_view to, std::size_t most) {
    std::string text;
    std::size_t runs = 0;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size()) {
            // Widened, so that the step to the largest integer does not overflow.
            const long long step = static_cast<long long>(numbers[last + 1]) - numbers[last];
            // A step of 0 or 1 keeps the run going, so 24, 25, 25, 26 is one run, "24 to 26". Any
            // other step, even a downward one, starts a new run.
            if (step != 0 && step != 1) {
                break;
            }
            ++last;
        }
        // This check is reached only when another run follows, so exactly `most` runs end without
        // ", ...".
        if (runs == most) {
            return text + ", ...";
        }
        text += (runs == 0 ? "" : ", ") + RunText(numbers[i], numbers[last], to);
        ++runs;
        i = last + 1;
    }
    return text;
}

}  // namespace quillon::model
