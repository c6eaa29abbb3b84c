#include "tools/check/file_check.h"

#include <cerrno>
#include <cstring>

#include "app/geometry_file_load.h"
#include "files/regular_file.h"
#include "model/number_text.h"
#include "preview/preview.h"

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

}  // namespace

FileState CheckFile(const std::string& name, std::ostream& out) {
    const files::Descriptor file = files::OpenRegularFile(name, files::Access::Read);
    if (!file) {
        return NotLoaded(out, name, std::string("cannot be opened: ") + std::strerror(errno));
    }
    const std::optional<geometry_file::LoadedProblem> loaded = app::ReadOpenGeometryFile(file);
    if (!loaded) {
        return NotLoaded(out, name,
                         "cannot be loaded: not a Geometry File, cut short before its coordinates, "
                         "or counts beyond what Quillon takes");
    }
    for (const geometry_file::PassedOverLine& line : loaded->PassedOver) {
        Report(out, name, line.Line, "passed over: " + line.Reason);
    }
    const std::vector<preview::Gap> gaps = preview::BuildPreview(loaded->Store).Gaps;
    for (const preview::Gap& gap : gaps) {
        Report(out, name, 0, gap.Text);  // a gap is in the tables, on no line
    }
    if (gaps.empty() && loaded->PassedOver.empty()) {
        out << name << ": complete\n";
        return FileState::Complete;
    }
    out << name << ": incomplete, " << Counted(gaps.size(), "gap", "gaps") << ", "
        << Counted(loaded->PassedOver.size(), "line passed over", "lines passed over") << '\n';
    return FileState::Incomplete;
}

}  // namespace quillon::check
