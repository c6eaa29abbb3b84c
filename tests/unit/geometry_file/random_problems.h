#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "geometry_file/writer.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// The same numbers for the same seed on every run, so that a failing problem can be made again
// from its seed alone.
class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // Uniform in low..high, both included.
    int Between(int low, int high);
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // Any finite float, weighted towards what people type, with zeros, extremes and subnormals.
    float Real();
    // A text of up to `width` characters: ASCII, Romanian and wider UTF-8, "?", blanks at either
    // end, now and then a stray byte or exactly the width.
    std::string Text(int width);

  private:
    std::mt19937 engine_;
};

// A random problem as the dialogs or a load can leave it: counts up to a few thousand, either
// topology input, two or three degrees of freedom, and each section complete, partly given or
// missing, with values a file cannot carry (ways and end nodes out of range, incomplete
// coordinates, undefined materials) where the dialogs may hold them.
model::ProblemStore RandomProblem(RandomSource& random);

Language RandomLanguage(RandomSource& random);
WrittenAt RandomTime(RandomSource& random);

}  // namespace quillon::geometry_file
