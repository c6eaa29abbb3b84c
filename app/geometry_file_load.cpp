#include "app/geometry_file_load.h"

#include <new>

#include "app/available_memory.h"
#include "app/table_preparation.h"
#include "files/regular_file.h"

namespace quillon::app {

GeometryFileLoad ReadOpenGeometryFile(const files::Descriptor& file) {
    bool memoryShort = false;
    const geometry_file::CountsCheck fits = [&memoryShort](const model::GeneralData& counts) {
        model::ProblemStore sized;
        sized.General = counts;
        // LOAD derives an end-nodes file's maximum from its end nodes, whatever the counts line
        // says.
        const bool maximumDerived = counts.TopologyInput != 0;
        if (!CountsInRange(counts, maximumDerived)) {
            return false;
        }
        memoryShort = !FitsInMemory(PreparationBytes(sized), AvailableMemory());
        return !memoryShort;
    };
    geometry_file::LineReader lines(
        [&file](char* into, std::size_t size) { return files::ReadSome(file, into, size); });
    // The check above leaves room, but what is left may still not do, as under an address-space
    // limit: a failed allocation abandons the load like a refusal.
    try {
        std::optional<geometry_file::LoadedProblem> loaded =
            geometry_file::ReadGeometryFile(lines, fits);
        if (loaded) {
            return {std::move(loaded)};
        }
    } catch (const std::bad_alloc&) {
        memoryShort = true;
    }
    return {std::nullopt, memoryShort ? LoadFailure::NotEnoughMemory : LoadFailure::NotLoadable};
}

}  // namespace quillon::app
