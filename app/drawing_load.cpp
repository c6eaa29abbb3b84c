/*
 * Turns a drawing into a problem the way LOAD leaves one: the file is read and parsed, exchange
 * builds the nodes and elements, their counts become the general data, and the tables are prepared
 * and filled only after the counts pass the main dialog's range check and a memory check. Memory
 * is checked a second time before the topology step, and a failed allocation anywhere ends the
 * load. Every failure returns a DrawingLoad without a Store, so the problem held by the caller is
 * never touched.
 */
#include "app/drawing_load.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "app/available_memory.h"
#include "app/table_preparation.h"
#include "files/regular_file.h"
#include "model/unit_derivation.h"

namespace quillon::app {

namespace {

constexpr int EndNodesInput = 1;

model::GeneralData GeneralDataOf(const std::filesystem::path& path,
                                 const exchange::DrawnStructure& structure) {
    model::GeneralData general;
    // The title is the file name without folder or extension, cut to the title width:
    // "/w/frame.dxf" gives "frame".
    general.ProblemTitle = model::CutToWidth(path.stem().string(), model::ProblemTitleWidth);
    // Works on a copy of the path: "/w/frame.dxf" becomes "/w/frame.dat", beside the drawing
    // rather than over it.
    general.GeometryFileName = std::filesystem::path(path).replace_extension(".dat").string();
    general.NodeCount = static_cast<int>(structure.Nodes.size());
    general.ElementCount = static_cast<int>(structure.Elements.size());
    general.DofPerNode = structure.DofPerNode;
    general.TopologyInput = EndNodesInput;
    general.LoadedTopologyInput = EndNodesInput;
    return general;
}

// The tables made as the main dialog prepares them, then filled with the structure.
model::ProblemStore StoreOf(model::GeneralData general, const exchange::DrawnStructure& structure) {
    model::ProblemStore store;
    store.General = std::move(general);
    // The tables must be prepared before they are indexed; they are indexed from 1 while the
    // structure's lists start at 0, hence the n - 1 and e - 1.
    PrepareNodeTables(store);
    PrepareElementTables(store);
    const auto dofs = static_cast<std::size_t>(structure.DofPerNode);
    for (int n = 1; n <= store.General.NodeCount; ++n) {
        const exchange::DrawingPoint& p = structure.Nodes[static_cast<std::size_t>(n - 1)];
        std::array<float, 3>& coordinate = store.NodeTable[n].Coordinate;
        // Zeroed first and then filled only for DofPerNode components, so with 2 per node the
        // third coordinate stays 0.
        coordinate = {};
        for (std::size_t c = 0; c < dofs; ++c) {
            coordinate[c] = static_cast<float>(p[c]);
        }
    }
    for (int e = 1; e <= store.General.ElementCount; ++e) {
        const auto& [start, end] = structure.Elements[static_cast<std::size_t>(e - 1)];
        store.ElementTable[e].LeftNode = start;
        store.ElementTable[e].RightNode = end;
    }
    // Marks at the counts mean every node's coordinates and every element's end nodes count as
    // entered.
    store.CoordinatesMark = store.General.NodeCount;
    store.ElementTopologyMark = store.General.ElementCount;
    // The drawing's unit replaces the default only when it names one; the area unit is that unit
    // followed by "2", so "mm" gives "mm2", and the derived units follow from whichever units
    // remain.
    if (!structure.LengthUnit.empty()) {
        store.Units.Length = structure.LengthUnit;
        store.Units.Area = structure.LengthUnit + "2";
    }
    store.DerivedUnits = model::DeriveUnits(store.Units);
    store.LoadDone = true;
    return store;
}

}  // namespace

bool IsDrawingName(const std::filesystem::path& path) {
    // Compared in lower case so "FRAME.DXF" counts; each char goes through unsigned char because
    // tolower is undefined for negative values.
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dxf";
}

DrawingLoad ReadDrawingFile(const std::filesystem::path& path) {
    const files::Descriptor file = files::OpenRegularFile(path, files::Access::Read);
    if (!file) {
        // An open that fails, including one refused for not being a regular file, gives no Store
        // and NotLoadable.
        return {};
    }
    return ReadOpenDrawing(file, path);
}

DrawingLoad ReadOpenDrawing(const files::Descriptor& file, const std::filesystem::path& path) {
    DrawingLoad load;
    try {
        const std::optional<std::string> text = files::ReadOpenFile(file);
        if (!text) {
            return load;
        }
        const std::optional<exchange::Drawing> drawing = exchange::ReadDrawing(*text);
        if (!drawing) {
            return load;
        }
        load.Structure = exchange::StructureOf(*drawing);
        // A drawing that yields no element is refused as not loadable.
        if (load.Structure.Elements.empty()) {
            return load;
        }
        // A store holding only general data lets PreparationBytes be worked out before any table
        // is made.
        model::ProblemStore sized;
        sized.General = GeneralDataOf(path, load.Structure);
        // True is what ReadOpenGeometryFile passes for an end-nodes file, whose maximum of
        // incident elements is derived, and this topology is end nodes.
        if (!CountsInRange(sized.General, true)) {
            return load;
        }
        if (!FitsInMemory(PreparationBytes(sized), AvailableMemory())) {
            load.Failure = LoadFailure::NotEnoughMemory;
            return load;
        }
        model::ProblemStore store = StoreOf(std::move(sized.General), load.Structure);
        // Memory is read again because the filled tables now hold part of it, and the topology
        // step needs its own room.
        if (!FitsInMemory(LoadedFileStepBytes(store), AvailableMemory())) {
            load.Failure = LoadFailure::NotEnoughMemory;
            return load;
        }
        LoadedFileTopologyStep(store);
        load.Store = std::move(store);
    } catch (const std::bad_alloc&) {
        load.Failure = LoadFailure::NotEnoughMemory;
    }
    return load;
}

}  // namespace quillon::app
