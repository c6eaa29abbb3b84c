#pragma once

// The generated inputs the fuzz targets start from, written to files for the fuzzers and
// replayed as they are by the regression test.

#include <string>
#include <vector>

namespace quillon::fuzz {

struct Seed {
    std::string Name;
    std::string Bytes;
};

// Geometry Files of a few generated problems and of counts at and far beyond the reader target's
// limits, for the reader and the free-format read.
std::vector<Seed> ReaderSeeds();

// The bits of floats at the edges of the number texts, for the number-text target.
std::vector<Seed> NumberTextSeeds();

}  // namespace quillon::fuzz
