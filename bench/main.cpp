// Runs every benchmark (or those --benchmark_filter names), then prints one line per figure.
#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>
#include <string_view>

#include "bench/check_figures.h"
#include "bench/drawing_figures.h"
#include "bench/figure_report.h"
#include "bench/file_figures.h"
#include "bench/preview_figures.h"

int main(int argc, char** argv) {
    using namespace quillon::bench;
    // Each memory child mode is recognized before benchmark::Initialize, because its two arguments
    // would otherwise be left over and reported as unrecognized, ending the run with status 1.
    if (argc == 3 && argv[1] == PeakMemoryChildArgument) {
        return PeakMemoryChild(argv[2]);
    }
    if (argc == 3 && argv[1] == CheckMemoryChildArgument) {
        return CheckMemoryChild(argv[2]);
    }
    if (argc == 3 && argv[1] == SaveDrawingMemoryChildArgument) {
        return SaveDrawingMemoryChild(argv[2]);
    }
    // PreviewMemoryChild gives no status unless argv[1] is one of its own child arguments, so any
    // other three-argument command line falls through to the benchmarks.
    if (argc == 3) {
        if (const std::optional<int> status = PreviewMemoryChild(argv[1], argv[2])) {
            return *status;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The figures are printed only once every selected benchmark has run.
    reporter.PrintFigures(std::cout);
    benchmark::Shutdown();
    return 0;
}
