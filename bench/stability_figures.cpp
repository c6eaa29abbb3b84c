// What the stability check costs on large problems, against one factorization of the same
// matrix by the same library in the same run: a braced grid that stands, of a million and of a
// hundred thousand nodes, and the figures' generated truss of a million nodes, which has very
// many mechanisms, with its verdict and the list of its moving nodes.
#include <benchmark/benchmark.h>

#include <SuiteSparseQR.hpp>

#include <algorithm>
#include <fstream>
#include <functional>

#include "bench/braced_problem.h"
#include "bench/generated_problem.h"
#include "bench/process_memory.h"
#include "stability/equilibrium_matrix.h"
#include "stability/framework.h"
#include "stability/verdict.h"

namespace quillon::bench {
namespace {

const model::ProblemStore& Braced(int nodes) {
    static const model::ProblemStore million = BracedGridProblem(1'000'000);
    static const model::ProblemStore hundredThousand = BracedGridProblem(100'000);
    return nodes == 1'000'000 ? million : hundredThousand;
}

const model::ProblemStore& Generated() {
    static const model::ProblemStore store = GeneratedProblem(1'000'000, TopologyInput::EndNodes);
    return store;
}

// The peak resident bytes `work` adds to what the process holds when it starts.
double PeakGrowth(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to what is resident now
    const double before = ProcessMemoryBytes("VmRSS");
    work();
    return ProcessMemoryBytes("VmHWM") - before;
}

void Check(benchmark::State& state, const model::ProblemStore& store, bool stands) {
    stability::Verdict verdict;
    double peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, PeakGrowth([&] { verdict = stability::CheckStability(store); }));
        if (stands && verdict.Reported() != 0) {
            state.SkipWithError("the braced grid has a mechanism");
        }
    }
    state.counters["mechanisms"] = static_cast<double>(verdict.Reported());
    state.counters["self_stress"] = static_cast<double>(verdict.SelfStress);
    state.counters["moving_nodes"] = static_cast<double>(verdict.MovingNodes.size());
    state.counters["peak_growth_bytes"] = peak;
}

// The compatibility matrix of the problem, copied into the library's own sparse matrix, and
// factored once with the check's tolerance and ordering, R and E kept as the check keeps them.
void Floor(benchmark::State& state, const model::ProblemStore& store) {
    const stability::Framework framework = stability::CommittedFramework(store);
    const stability::SparseColumns matrix =
        stability::CompatibilityMatrix(framework, stability::NumberFreeDirections(framework));
    const double tolerance = stability::RankTolerance(framework);
    cholmod_common common;
    cholmod_l_start(&common);
    cholmod_sparse* copy = cholmod_l_allocate_sparse(
        static_cast<std::size_t>(matrix.Rows), static_cast<std::size_t>(matrix.Columns),
        matrix.Row.size(), 1, 1, 0, CHOLMOD_REAL, &common);
    std::copy(matrix.Start.begin(), matrix.Start.end(), static_cast<SuiteSparse_long*>(copy->p));
    std::copy(matrix.Row.begin(), matrix.Row.end(), static_cast<SuiteSparse_long*>(copy->i));
    std::copy(matrix.Value.begin(), matrix.Value.end(), static_cast<double*>(copy->x));
    SuiteSparse_long rank = 0;
    double peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, PeakGrowth([&] {
                            cholmod_sparse* r = nullptr;
                            SuiteSparse_long* e = nullptr;
                            rank = SuiteSparseQR<double>(SPQR_ORDERING_METIS, tolerance, 0, copy,
                                                         &r, &e, &common);
                            cholmod_l_free_sparse(&r, &common);
                            cholmod_l_free(copy->ncol, sizeof(SuiteSparse_long), e, &common);
                        }));
    }
    state.counters["mechanisms"] = static_cast<double>(matrix.Columns - rank);
    state.counters["peak_growth_bytes"] = peak;
    cholmod_l_free_sparse(&copy, &common);
    cholmod_l_finish(&common);
}

// A factorization of a million-node grid takes minutes: those figures run once.
void Register(const char* name, const std::function<void(benchmark::State&)>& figure,
              int iterations = 3) {
    benchmark::RegisterBenchmark(name, figure)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->UseRealTime();
}

const bool registered = [] {
    Register("Figure/StabilityBraced1e5/quillon",
             [](benchmark::State& state) { Check(state, Braced(100'000), true); });
    Register("Figure/StabilityBraced1e5/floor",
             [](benchmark::State& state) { Floor(state, Braced(100'000)); });
    Register(
        "Figure/StabilityBraced1e6/quillon",
        [](benchmark::State& state) { Check(state, Braced(1'000'000), true); }, 1);
    Register(
        "Figure/StabilityBraced1e6/floor",
        [](benchmark::State& state) { Floor(state, Braced(1'000'000)); }, 1);
    Register(
        "Figure/StabilityGenerated1e6/quillon",
        [](benchmark::State& state) { Check(state, Generated(), false); }, 1);
    Register(
        "Figure/StabilityGenerated1e6/floor",
        [](benchmark::State& state) { Floor(state, Generated()); }, 1);
    return true;
}();

}  // namespace
}  // namespace quillon::bench
