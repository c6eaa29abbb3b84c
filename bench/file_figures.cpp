// The costs of the file commands on a problem of a million nodes, each against the least the
// same work can cost: Create against formatting the same reals and writing the same bytes at
// once, LOAD against reading the file at once and converting every number in it, and the peak
// memory of a session that loads the file against the bytes its tables hold.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/main_dialog.h"
#include "bench/file_figures.h"
#include "bench/generated_problem.h"
#include "bench/headless_session.h"
#include "bench/process_memory.h"
#include "bench/table_bytes.h"
#include "files/regular_file.h"
#include "model/record_checks.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;

constexpr int FigureNodes = 1'000'000;

// Where the figures write their files, removed when the program ends.
class ScratchFolder {
  public:
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("quillon-bench-" + std::to_string(getpid()))) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.Path();
}

// The problem of the figures and its file, as Create wrote it; made once.
struct FigureProblem {
    model::ProblemStore Store;
    fs::path File;
    std::string Bytes;
};

const FigureProblem& Problem() {
    static const FigureProblem problem = [] {
        FigureProblem made{GeneratedProblem(FigureNodes, TopologyInput::IncidentElements),
                           Folder() / "problem.dat",
                           {}};
        if (!WriteGeneratedProblem(made.Store, made.File)) {
            throw std::runtime_error("the problem file cannot be written");
        }
        made.Bytes = files::ReadRegularFile(made.File).value_or("");
        return made;
    }();
    return problem;
}

// Every real the file holds, in the order it holds them.
std::vector<float> RealsOf(const model::ProblemStore& store) {
    std::vector<float> reals;
    const int dof = model::DofCount(store.General);
    for (const model::NodeRecord& node : store.NodeTable) {
        if (model::HasElasticSupport(node, dof)) {
            reals.insert(reals.end(), node.ElasticConstant.begin(),
                         node.ElasticConstant.begin() + dof);
        }
    }
    for (const model::NodeRecord& node : store.NodeTable) {
        reals.insert(reals.end(), node.Coordinate.begin(), node.Coordinate.begin() + dof);
    }
    for (int k = 1; k <= store.ElementGroupCount; ++k) {
        reals.push_back(store.ElementTable[k].Area);
        reals.push_back(store.ElementTable[k].InitialAxialForce);
    }
    for (const model::MaterialRecord& material : store.MaterialTable) {
        reals.push_back(material.MassDensity);
        for (const auto* slopes : {&material.TensionModulus, &material.TensionSigma,
                                   &material.CompressionModulus, &material.CompressionSigma}) {
            reals.insert(reals.end(), slopes->begin(), slopes->end());
        }
    }
    return reals;
}

void CreateQuillon(benchmark::State& state) {
    HeadlessSession session;
    app::ApplicationContext& context = session.Context();
    context.Store = Problem().Store;
    const fs::path file = Folder() / "created.dat";
    context.Store.General.GeometryFileName = file.string();
    ui::Dialog mainDialog;
    context.Toolkit.InitDialog(app::main_dialog::TemplateId, mainDialog);
    for (auto _ : state) {
        app::CreateGeometryFile(context, mainDialog);
    }
    // The same file as the problem's but for the name in its end line.
    const std::size_t expected =
        Problem().Bytes.size() - Problem().File.native().size() + file.native().size();
    if (!context.Store.FileCreated || fs::file_size(file) != expected) {
        state.SkipWithError("Create did not write the file");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

void CreateFloor(benchmark::State& state) {
    const std::vector<float> reals = RealsOf(Problem().Store);
    const std::string& bytes = Problem().Bytes;
    const fs::path file = Folder() / "floor.dat";
    constexpr std::size_t MaxRealText = 16;
    for (auto _ : state) {
        const std::size_t size = reals.size() * MaxRealText;
        const std::unique_ptr<char[]> buffer(new char[size]);
        char* out = buffer.get();
        for (const float x : reals) {
            out = std::to_chars(out, buffer.get() + size, x, std::chars_format::general, 7).ptr;
            *out++ = ' ';
        }
        benchmark::DoNotOptimize(out);
        FILE* written = std::fopen(file.c_str(), "wb");
        if (written == nullptr ||
            std::fwrite(bytes.data(), 1, bytes.size(), written) != bytes.size() ||
            std::fclose(written) != 0) {
            state.SkipWithError("the floor's file cannot be written");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void LoadQuillon(benchmark::State& state) {
    const std::string file = Problem().File.string();
    for (auto _ : state) {
        HeadlessSession session;
        std::chrono::duration<double> took{};
        session.RunMainDialog({[&took](ui::Dialog& mainDialog) {
                                  const auto start = std::chrono::steady_clock::now();
                                  mainDialog.UserClick(app::main_dialog::Load);
                                  took = std::chrono::steady_clock::now() - start;
                              }},
                              file);
        state.SetIterationTime(took.count());
        if (session.Context().Store.General.NodeCount != FigureNodes ||
            !session.Context().Store.LoadDone) {
            state.SkipWithError("LOAD did not load the problem");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Problem().Bytes.size()));
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == ',' || c == '\t';
}

// Every number in the text, converted: a real where it has a point or an exponent, an integer
// otherwise; words convert to nothing.
double SumOfNumbers(const char* text, const char* end) {
    double sum = 0;
    while (text < end) {
        while (text < end && IsSeparator(*text)) {
            ++text;
        }
        const char* last = text;
        bool real = false;
        while (last < end && !IsSeparator(*last)) {
            real = real || *last == '.' || *last == 'E';
            ++last;
        }
        if (real) {
            float value = 0;
            std::from_chars(text, last, value);
            sum += value;
        } else {
            int value = 0;
            std::from_chars(text, last, value);
            sum += value;
        }
        text = last;
    }
    return sum;
}

void LoadFloor(benchmark::State& state) {
    const fs::path& file = Problem().File;
    for (auto _ : state) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        fstat(fd, &status);
        const auto size = static_cast<std::size_t>(status.st_size);
        const std::unique_ptr<char[]> buffer(new char[size]);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t count = read(fd, buffer.get() + got, size - got);
            if (count <= 0) {
                break;
            }
            got += static_cast<std::size_t>(count);
        }
        close(fd);
        if (got != size) {
            state.SkipWithError("the file cannot be read");
        }
        benchmark::DoNotOptimize(SumOfNumbers(buffer.get(), buffer.get() + got));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Problem().Bytes.size()));
}

void PeakMemory(benchmark::State& state) {
    MeasureChildMemory(state, PeakMemoryChildArgument);
}

// A figure's time is the wall clock: writing and reading wait for the file system. LOAD times
// itself, leaving out the start and end of the session around it.
void Register(const char* name, void (*figure)(benchmark::State&), int iterations,
              bool manualTime = false) {
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(name, figure)
                                                     ->Unit(benchmark::kMillisecond)
                                                     ->Iterations(iterations);
    if (manualTime) {
        registered->UseManualTime();
    } else {
        registered->UseRealTime();
    }
}

const bool registered = [] {
    Register("Figure/Create/quillon", CreateQuillon, 3);
    Register("Figure/Create/floor", CreateFloor, 3);
    Register("Figure/Load/quillon", LoadQuillon, 3, true);
    Register("Figure/Load/floor", LoadFloor, 3);
    Register("Figure/PeakMemory/quillon", PeakMemory, 1);
    return true;
}();

}  // namespace

const fs::path& FigureProblemFile() {
    return Problem().File;
}

// Runs a fresh copy of this program as the child, so that nothing this process holds counts.
void MeasureChildMemory(benchmark::State& state, std::string_view childArgument) {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    std::string command;
    for (const std::string_view part : {std::string_view(program.native()), childArgument,
                                        std::string_view(Problem().File.native())}) {
        command.append(command.empty() ? "'" : " '").append(part).append("'");
    }
    double peak = 0;
    double tables = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        const bool reported =
            child != nullptr && std::fscanf(child, "%lf %lf", &peak, &tables) == 2;
        if (child == nullptr || pclose(child) != 0 || !reported) {
            state.SkipWithError("the child did not report its memory");
        }
    }
    state.counters["peak_bytes"] = peak;
    state.counters["table_bytes"] = tables;
}

int PeakMemoryChild(const char* file) {
    HeadlessSession session;
    double tables = 0;
    session.RunMainDialog(
        {[](ui::Dialog& mainDialog) { mainDialog.UserClick(app::main_dialog::Load); },
         [](ui::Dialog& mainDialog) { mainDialog.UserClick(app::main_dialog::Coord); },
         [&session, &tables](ui::Dialog&) {
             tables = static_cast<double>(TableBytes(session.Context().Store));
         }},
        file);
    if (tables == 0) {
        return 1;
    }
    std::printf("%.0f %.0f\n", ProcessMemoryBytes("VmHWM"), tables);
    return 0;
}

}  // namespace quillon::bench
