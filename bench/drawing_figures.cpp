// Drawings in and out: LOAD of a drawing of a million lines against the drawing library's own
// parse of the same file, and Save Picture of the figures' problem as a drawing, with its peak
// memory against the LOAD alone.
#include "bench/drawing_figures.h"

#include <benchmark/benchmark.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/main_dialog.h"
#include "app/preview_window.h"
#include "app/structure_drawing.h"
#include "bench/figure_registration.h"
#include "bench/file_figures.h"
#include "bench/generated_drawing.h"
#include "bench/headless_session.h"
#include "bench/process_memory.h"
#include "bench/seconds_of.h"
#include "exchange/drawing_export.h"
#include "files/regular_file.h"
#include "geometry_file/writer.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;

constexpr int DrawingLines = 1'000'000;
constexpr int ImportRuns = 4;

struct FigureDrawing {
    GeneratedDrawing Drawn;
    fs::path File;
};

const FigureDrawing& Drawing() {
    static const FigureDrawing drawing = [] {
        FigureDrawing made{GenerateDrawing(DrawingLines), FigureFolder() / "frame.dxf"};
        if (!geometry_file::ReplaceFileContent(made.File, made.Drawn.Text)) {
            throw std::runtime_error("the drawing cannot be written");
        }
        return made;
    }();
    return drawing;
}

// The floor: the library reads the file itself and hands every entity to a reader that keeps
// nothing.
bool ParsedByLibraryAlone(const fs::path& file) {
    DL_CreationAdapter nothingKept;
    DL_Dxf dxf;
    return dxf.in(file.string(), &nothingKept);
}

// LOAD of the drawing in the main dialog, headless, until its problem is held and the message
// shown, and the library's parse, in turn, each first every other time, so that both meet the
// same load of the machine; the floor's time is kept as the counter "floor_seconds".
void DrawingImport(benchmark::State& state) {
    const FigureDrawing& drawing = Drawing();
    const std::string file = drawing.File.string();
    double floorSeconds = 0;
    bool parsed = true;
    bool floorFirst = false;
    for (auto _ : state) {
        const auto floor = [&] {
            floorSeconds += SecondsOf([&] { parsed = ParsedByLibraryAlone(file) && parsed; });
        };
        if (floorFirst) {
            floor();
        }
        HeadlessSession session;
        double took = 0;
        session.RunMainDialog(
            {[&took](ui::Dialog& mainDialog) {
                took = SecondsOf([&] { mainDialog.UserClick(app::main_dialog::Load); });
            }},
            file);
        state.SetIterationTime(took);
        if (!floorFirst) {
            floor();
        }
        floorFirst = !floorFirst;
        const model::GeneralData& general = session.Context().Store.General;
        if (general.ElementCount != drawing.Drawn.Lines ||
            general.NodeCount != drawing.Drawn.Nodes || general.DofPerNode != 2) {
            state.SkipWithError("LOAD did not import the drawing");
        }
    }
    if (!parsed) {
        state.SkipWithError("the library did not parse the drawing");
    }
    state.counters["floor_seconds"] = floorSeconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(drawing.Drawn.Text.size()));
}

void SaveAsDrawing(app::ApplicationContext& context, HeadlessSession& session,
                   const fs::path& file) {
    session.SetChosen(file.string());
    app::SavePreviewPicture(context, ui::Drawing{}, ui::Orientation{});
}

// What Save Picture writes for the figures' problem, made beforehand.
const std::string& ExportedText() {
    static const std::string text =
        exchange::DrawingText(app::StructureDrawingOf(FigureProblemStore()));
    return text;
}

void SaveDrawingQuillon(benchmark::State& state) {
    HeadlessSession session;
    app::ApplicationContext& context = session.Context();
    context.Store = FigureProblemStore();
    const fs::path file = FigureFolder() / "structure.dxf";
    for (auto _ : state) {
        SaveAsDrawing(context, session, file);
    }
    if (files::ReadRegularFile(file) != ExportedText()) {
        state.SkipWithError("Save Picture did not write the drawing");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ExportedText().size()));
}

// The floor: the same text, made beforehand, put in place as Save Picture puts it.
void SaveDrawingFloor(benchmark::State& state) {
    const std::string& text = ExportedText();
    const fs::path file = FigureFolder() / "floor.dxf";
    for (auto _ : state) {
        if (!geometry_file::ReplaceFileContent(file, text)) {
            state.SkipWithError("the floor's file cannot be written");
        }
    }
}

void SaveDrawingMemory(benchmark::State& state) {
    MeasureChildMemory(state, SaveDrawingMemoryChildArgument);
}

const bool registered = [] {
    RegisterFigure("Figure/DrawingImport/quillon", DrawingImport, ImportRuns, true);
    RegisterFigure("Figure/SaveDrawing/quillon", SaveDrawingQuillon, 3);
    RegisterFigure("Figure/SaveDrawing/floor", SaveDrawingFloor, 3);
    RegisterFigure("Figure/SaveDrawingMemory/quillon", SaveDrawingMemory, 1);
    return true;
}();

}  // namespace

int SaveDrawingMemoryChild(const char* file) {
    HeadlessSession session;
    const fs::path drawing = fs::path(file).parent_path() / "child-structure.dxf";
    std::error_code ignored;
    fs::remove(drawing, ignored);
    double loaded = 0;
    session.RunMainDialog(
        {[](ui::Dialog& mainDialog) { mainDialog.UserClick(app::main_dialog::Load); },
         [&](ui::Dialog&) {
             loaded = ProcessMemoryBytes("VmHWM");
             if (session.Context().Store.LoadDone) {
                 SaveAsDrawing(session.Context(), session, drawing);
             }
         }},
        file);
    const std::uintmax_t written = fs::file_size(drawing, ignored);
    if (loaded == 0 || ignored || written == 0) {
        return 1;
    }
    std::printf("%.0f %.0f\n", ProcessMemoryBytes("VmHWM"), loaded);
    return 0;
}

}  // namespace quillon::bench
