// Writes the generated seeds of the fuzz targets under the folder it is given: reader/ for the
// reader and the free-format read, number_text/ for the number texts.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "seeds.h"

namespace {

void WriteAll(const std::filesystem::path& folder, const std::vector<quillon::fuzz::Seed>& seeds) {
    std::filesystem::create_directories(folder);
    for (const quillon::fuzz::Seed& seed : seeds) {
        std::ofstream(folder / seed.Name, std::ios::binary)
            .write(seed.Bytes.data(), static_cast<std::streamsize>(seed.Bytes.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    WriteAll(folder / "reader", quillon::fuzz::ReaderSeeds());
    WriteAll(folder / "number_text", quillon::fuzz::NumberTextSeeds());
    return 0;
}
