// The costs of the file commands on a problem of a million nodes, each against the least the
// same work can cost: Create against making the same file from its numbers, written and flushed
// to disk as Create writes and flushes it, LOAD against reading the file at once and converting
// every number in it, and the peak memory of a session that loads the file against the bytes its
// tables hold.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/main_dialog.h"
#include "bench/figure_registration.h"
#include "bench/file_figures.h"
#include "bench/generated_problem.h"
#include "bench/headless_session.h"
#include "bench/process_memory.h"
#include "bench/seconds_of.h"
#include "bench/table_bytes.h"
#include "files/regular_file.h"
#include "geometry_file/writer.h"
#include "model/number_text.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;

constexpr int FigureNodes = 1'000'000;
constexpr int CreateRuns = 8;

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

// A number of the file, with the length of the text between it and the number before.
struct FileNumber {
    std::uint32_t TextBefore = 0;
    bool Real = false;
    std::int32_t Bits = 0;  // the integer, or the bits of the real
};

// What the floor of Create makes the file from: its numbers, and the sizes of the pieces Create
// hands on to be written.
struct FileLayout {
    std::vector<FileNumber> Numbers;
    std::vector<std::size_t> Pieces;
};

bool IsSeparator(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == ',' || c == '\t';
}

// A word of the file as the number Create would write as that word, if it is one.
std::optional<FileNumber> NumberIn(std::string_view word) {
    if (const std::optional<int> integer = model::ExactTextToInteger(word);
        integer && model::IntegerText(*integer) == word) {
        return FileNumber{.TextBefore = 0, .Real = false, .Bits = *integer};
    }
    if (const std::optional<float> real = model::ExactTextToReal(word);
        real && model::FileRealChars(*real).View() == word) {
        return FileNumber{
            .TextBefore = 0, .Real = true, .Bits = std::bit_cast<std::int32_t>(*real)};
    }
    return std::nullopt;
}

FileLayout LayoutOf(const FigureProblem& problem) {
    FileLayout layout;
    const std::string& bytes = problem.Bytes;
    std::size_t textStart = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (IsSeparator(bytes[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < bytes.size() && !IsSeparator(bytes[end])) {
            ++end;
        }
        if (std::optional<FileNumber> number = NumberIn({bytes.data() + at, end - at})) {
            number->TextBefore = static_cast<std::uint32_t>(at - textStart);
            layout.Numbers.push_back(*number);
            textStart = end;
        }
        at = end;
    }
    // The pieces depend on the lengths of the texts only, which the time of writing leaves as
    // they are.
    geometry_file::WriteGeometryFileText(problem.Store, {}, geometry_file::Language::English, {},
                                         [&layout](std::string_view piece) {
                                             layout.Pieces.push_back(piece.size());
                                             return true;
                                         });
    return layout;
}

// Text made into the pieces of the layout, each written to the file and sent on to the disk as
// Create sends its pieces.
class PieceFile {
  public:
    PieceFile(int fd, const std::vector<std::size_t>& pieces, char* buffer)
        : fd_(fd), piece_(pieces.begin()), pieceEnd_(pieces.end()), buffer_(buffer) {}

    void Append(const char* text, std::size_t size) {
        while (size > 0 && piece_ != pieceEnd_) {
            const std::size_t taken = std::min(size, *piece_ - used_);
            std::memcpy(buffer_ + used_, text, taken);
            used_ += taken;
            text += taken;
            size -= taken;
            if (used_ == *piece_) {
                Flush();
            }
        }
        written_ = written_ && size == 0;
    }
    // True when every piece was written whole and the text filled them exactly.
    bool Written() const { return written_ && piece_ == pieceEnd_; }

  private:
    void Flush() {
        written_ = written_ && write(fd_, buffer_, used_) == static_cast<ssize_t>(used_);
        sync_file_range(fd_, offset_, static_cast<off_t>(used_), SYNC_FILE_RANGE_WRITE);
        offset_ += static_cast<off_t>(used_);
        used_ = 0;
        ++piece_;
    }

    int fd_;
    std::vector<std::size_t>::const_iterator piece_;
    std::vector<std::size_t>::const_iterator pieceEnd_;
    char* buffer_;
    std::size_t used_ = 0;
    off_t offset_ = 0;
    bool written_ = true;
};

// The least Create can cost: the same file made from its numbers, each formatted as Create
// formats it, with the text between them copied, written in the pieces Create writes and flushed
// to disk as Create flushes it. What Create takes beyond it is Quillon's own: walking and
// checking the tables, and the temporary file put in place of the old one.
bool WriteFloorFile(const FileLayout& layout, const std::string& bytes, const fs::path& file,
                    char* buffer) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    PieceFile out(fd, layout.Pieces, buffer);
    const char* text = bytes.data();
    char number[24];
    for (const FileNumber& n : layout.Numbers) {
        out.Append(text, n.TextBefore);
        if (n.Real) {
            const model::NumberChars real = model::FileRealChars(std::bit_cast<float>(n.Bits));
            out.Append(real.View().data(), real.size());
            text += n.TextBefore + real.size();
        } else {
            const auto length = static_cast<std::size_t>(
                std::to_chars(number, number + sizeof number, n.Bits).ptr - number);
            out.Append(number, length);
            text += n.TextBefore + length;
        }
    }
    out.Append(text, static_cast<std::size_t>(bytes.data() + bytes.size() - text));
    const bool synced = fd >= 0 && out.Written() && fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

// Create and its floor in turn, each first every other time, so that both meet the same load of
// the machine: how long flushing to disk takes swings with what else the machine writes. The
// floor's time is kept as the counter "floor_seconds".
void Create(benchmark::State& state) {
    HeadlessSession session;
    app::ApplicationContext& context = session.Context();
    context.Store = Problem().Store;
    const fs::path file = Folder() / "created.dat";
    context.Store.General.GeometryFileName = file.string();
    ui::Dialog mainDialog;
    context.Toolkit.InitDialog(app::main_dialog::TemplateId, mainDialog);

    const FileLayout layout = LayoutOf(Problem());
    const std::string& bytes = Problem().Bytes;
    const fs::path floorFile = Folder() / "floor.dat";
    const std::unique_ptr<char[]> buffer(
        new char[*std::max_element(layout.Pieces.begin(), layout.Pieces.end())]);
    bool floorWritten = true;
    double floorSeconds = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        const auto floor = [&] {
            floorSeconds += SecondsOf([&] {
                floorWritten =
                    WriteFloorFile(layout, bytes, floorFile, buffer.get()) && floorWritten;
            });
        };
        if (floorFirst) {
            floor();
        }
        state.SetIterationTime(SecondsOf([&] { app::CreateGeometryFile(context, mainDialog); }));
        if (!floorFirst) {
            floor();
        }
        floorFirst = !floorFirst;
    }
    // The same file as the problem's but for the name in its end line.
    const std::size_t expected =
        bytes.size() - Problem().File.native().size() + file.native().size();
    if (!context.Store.FileCreated || fs::file_size(file) != expected) {
        state.SkipWithError("Create did not write the file");
    }
    if (!floorWritten || files::ReadRegularFile(floorFile) != bytes) {
        state.SkipWithError("the floor did not write the file Create writes");
    }
    state.counters["floor_seconds"] = floorSeconds / static_cast<double>(state.iterations());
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

const bool registered = [] {
    // Enough runs that two agree.
    RegisterFigure("Figure/Create/quillon", Create, CreateRuns, true);
    RegisterFigure("Figure/Load/quillon", LoadQuillon, 3, true);
    RegisterFigure("Figure/Load/floor", LoadFloor, 3);
    RegisterFigure("Figure/PeakMemory/quillon", PeakMemory, 1);
    return true;
}();

}  // namespace

const fs::path& FigureProblemFile() {
    return Problem().File;
}

const model::ProblemStore& FigureProblemStore() {
    return Problem().Store;
}

const fs::path& FigureFolder() {
    return Folder();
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
