#include "app/geometry_file_load.h"

#include "app/available_memory.h"
#include "app/table_preparation.h"
#include "files/regular_file.h"

namespace quillon::app {
namespace {

bool CountsFit(const model::GeneralData& counts) {
    model::ProblemStore sized;
    sized.General = counts;
    // LOAD derives an end-nodes file's maximum from its end nodes, whatever the counts line says.
    const bool maximumDerived = counts.TopologyInput != 0;
    return CountsInRange(counts, maximumDerived) &&
           FitsInMemory(PreparationBytes(sized), AvailableMemory());
}

}  // namespace

std::optional<geometry_file::LoadedProblem> ReadOpenGeometryFile(const files::Descriptor& file) {
    geometry_file::LineReader lines(
        [&file](char* into, std::size_t size) { return files::ReadSome(file, into, size); });
    return geometry_file::ReadGeometryFile(lines, CountsFit);
}

}  // namespace quillon::app
