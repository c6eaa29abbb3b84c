#include "tools/check/file_check.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "app/drawing_load.h"
#include "app/geometry_file_load.h"
#include "files/regular_file.h"
#include "model/number_text.h"
#include "preview/preview.h"
#include "stability/verdict.h"
#include "stability/verdict_text.h"

namespace quillon::check {
namespace {

using model::IntegerText;

void Report(std::ostream& out, const std::string& name, int line, const std::string& text) {
    out << name << ':' << IntegerText(line) << ": " << text << '\n';
}

FileState NotLoaded(std::ostream& out, const std::string& name, const std::string& reason) {
    Report(out, name, 0, reason);
    out << name << ": not loaded\n";
    return FileState::NotLoaded;
}

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Why a file was not opened. Anything but a regular file is refused without being opened, with
// errno EISDIR or EINVAL, whose text ("Invalid argument") would only puzzle: what the path names
// says why instead.
std::string OpenFailure(const std::string& name, int error) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(name, unknown);
    if (!unknown && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "not a regular file";
    }
    return std::string("cannot be opened: ") + std::strerror(error);
}

const std::string OutOfMemory = "not enough memory";

// A Geometry File loaded as LOAD loads it, or a drawing imported as LOAD imports it, with the
// lines passed over (none for a drawing); nothing, and why, when it cannot be.
struct CheckedProblem {
    std::optional<geometry_file::LoadedProblem> Loaded;
    std::string Failure;
};

CheckedProblem Load(const files::Descriptor& file, const std::string& name) {
    if (app::IsDrawingName(name)) {
        app::DrawingLoad load = app::ReadOpenDrawing(file, name);
        if (load.Store) {
            return {geometry_file::LoadedProblem{std::move(*load.Store), {}}, {}};
        }
        return {std::nullopt, load.Failure == app::LoadFailure::NotEnoughMemory
                                  ? "cannot be loaded: " + OutOfMemory
                                  : "cannot be loaded: not a drawing, or no line in it"};
    }
    app::GeometryFileLoad read = app::ReadOpenGeometryFile(file);
    if (read.Loaded) {
        return {std::move(read.Loaded), {}};
    }
    return {std::nullopt, read.Failure == app::LoadFailure::NotEnoughMemory
                              ? "cannot be loaded: " + OutOfMemory
                              : "cannot be loaded: not a Geometry File, cut short before its "
                                "coordinates, or counts beyond what Quillon takes"};
}

}  // namespace

FileState CheckFile(const std::string& name, std::ostream& out) {
    const files::Descriptor file = files::OpenRegularFile(name, files::Access::Read);
    if (!file) {
        return NotLoaded(out, name, OpenFailure(name, errno));
    }
    const CheckedProblem checked = Load(file, name);
    const std::optional<geometry_file::LoadedProblem>& loaded = checked.Loaded;
    if (!loaded) {
        return NotLoaded(out, name, checked.Failure);
    }
    // The gap list may need more memory than the load left: a file it cannot be made for is
    // not checked, and the next file is.
    std::vector<preview::Gap> gaps;
    stability::Verdict verdict;
    try {
        gaps = preview::ListGaps(loaded->Store);
        verdict = stability::CheckStability(loaded->Store);
    } catch (const std::bad_alloc&) {
        return NotLoaded(out, name, "cannot be checked: " + OutOfMemory);
    }
    for (const geometry_file::PassedOverLine& line : loaded->PassedOver) {
        Report(out, name, line.Line, "passed over: " + line.Reason);
    }
    for (const preview::Gap& gap : gaps) {
        Report(out, name, 0, gap.Text);  // a gap is in the tables, on no line
    }
    const std::vector<stability::VerdictGap> unstable = stability::VerdictGaps(verdict);
    for (const stability::VerdictGap& gap : unstable) {
        Report(out, name, 0, gap.Text);
    }
    const std::size_t gapCount = gaps.size() + unstable.size();
    if (gapCount == 0 && loaded->PassedOver.empty()) {
        out << name << ": complete";
        if (verdict.Judged) {
            out << ", " << stability::StableText(verdict);
        }
        out << '\n';
        return FileState::Complete;
    }
    out << name << ": incomplete, " << Counted(gapCount, "gap", "gaps") << ", "
        << Counted(loaded->PassedOver.size(), "line passed over", "lines passed over") << '\n';
    return FileState::Incomplete;
}

}  // namespace quillon::check
