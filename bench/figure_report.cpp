#include "bench/figure_report.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

namespace quillon::bench {
namespace {

constexpr std::string_view FigurePrefix = "Figure/";

// The goal of each figure: the largest ratio to its floor (or of peak to table bytes), the
// longest time, or the longest time over its floor, for work whose floor alone may take longer
// than the goal allows for what comes on top. A figure without an entry is printed with "-".
struct Goal {
    double Ratio = 0;
    double Seconds = 0;
    double OverFloor = 0;
};
const std::map<std::string, Goal, std::less<>>& Goals() {
    static const std::map<std::string, Goal, std::less<>> goals = {
        {"Create", {1.3, 0}},
        {"Load", {1.5, 0}},
        {"DrawingImport", {2, 0}},
        {"PeakMemory", {1.2, 0}},
        {"Check", {1.5, 0}},
        {"CheckMemory", {1.2, 0}},
        {"StabilityBraced1e5", {1.5, 0}},
        {"StabilityBraced1e6", {1.5, 0}},
        // The moving nodes cost back substitutions beyond the verdict's factorization.
        {"StabilityGenerated1e6", {10, 0}},
        {"NodeCountKeystroke", {1.5, 0}},
        {"TitleKeystrokeAfterLoadIncident1e5", {0, 1e-3}},
        {"TitleKeystrokeAfterLoadEndNodes1e5", {0, 1e-3}},
        {"TitleKeystrokeAfterLoadIncident1e6", {0, 1e-3}},
        {"TitleKeystrokeAfterLoadEndNodes1e6", {0, 1e-3}},
        {"OpenCoordinates/Qt/1M", {0, 0.1}},
        {"OpenTopology/Qt/1M", {0, 0.1}},
        {"CoordinatesAdd/Qt/1M", {0, 5e-3}},
        {"TopologyAdd/Qt/1M", {0, 5e-3}},
        // What the lists cost on top of the SAVE itself.
        {"SaveQtCoordinates/1M", {0, 0, 5e-3}},
        {"SaveQtEndNodes/1M", {0, 0, 5e-3}},
        {"SaveQtTopology/1M", {0, 0, 5e-3}},
        {"PasteTable/1M", {2, 0}},
        {"CopyTable/1M", {2, 0}},
        {"PasteRepaintQt/1M", {0, 5e-3}},
        {"RestraintsAdds10k/1M", {0, 0.05}},
        {"ViewFirstPage/1M", {0, 1}},
        {"ViewMemory/1M", {2, 0}},
        // Twenty pictures a second keeps zooming and turning smooth.
        {"PreviewRepaintFitted", {0, 0.05}},
        {"PreviewRepaintZoomed", {0, 0.05}},
        {"PreviewRepaintTurning", {0, 0.05}},
        // At 10^6 nodes: the window opens with a quick picture; while the view moves each
        // frame is quick; the exact picture follows the rest (0.1 s) within half a second.
        {"PreviewOpen", {0, 0.5}},
        {"PreviewFrameZoom", {0, 0.05}},
        {"PreviewFramePan", {0, 0.05}},
        {"PreviewFrameTurn", {0, 0.05}},
        {"PreviewFramePanZoomedIn", {0, 0.05}},
        {"PreviewAtRest", {0, 0.4}},
        {"PreviewMemory", {1.3, 0}},
        {"SavePicturePngMemory", {1.3, 0}},
        {"SavePictureSvgMemory", {1.3, 0}},
    };
    return goals;
}

std::string Seconds(double s) {
    char text[32];
    if (s < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f us", s * 1e6);
    } else if (s < 1) {
        std::snprintf(text, sizeof text, "%.1f ms", s * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f s", s);
    }
    return text;
}

std::string Megabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    return text;
}

std::string Ratio(double r) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", r);
    return text;
}

}  // namespace

FigureReporter::FigureReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

FigureReporter::Measured& FigureReporter::FigureNamed(const std::string& name) {
    for (Measured& figure : figures_) {
        if (figure.Name == name) {
            return figure;
        }
    }
    figures_.push_back({name});
    return figures_.back();
}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Repetitions add aggregates; a figure is the mean, or the single run.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") {
            continue;
        }
        const std::string_view name = run.run_name.function_name;
        const std::size_t last = name.rfind('/');
        if (!name.starts_with(FigurePrefix) || last <= FigurePrefix.size()) {
            continue;
        }
        const std::string_view side = name.substr(last + 1);
        Measured& figure =
            FigureNamed(std::string(name.substr(FigurePrefix.size(), last - FigurePrefix.size())));
        if (run.error_occurred) {
            figure.Failed = true;
            continue;
        }
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (side == "floor") {
            figure.FloorSeconds = seconds;
        } else if (side == "quillon") {
            figure.QuillonSeconds = seconds;
            // A floor measured in turn with Quillon, in the same run.
            if (const auto floor = run.counters.find("floor_seconds");
                floor != run.counters.end()) {
                figure.FloorSeconds = floor->second.value;
            }
            if (const auto peak = run.counters.find("peak_bytes"); peak != run.counters.end()) {
                figure.PeakBytes = peak->second.value;
            }
            if (const auto table = run.counters.find("table_bytes"); table != run.counters.end()) {
                figure.TableBytes = table->second.value;
            }
        }
    }
}

void FigureReporter::PrintFigures(std::ostream& out) const {
    out << "\nFigures (ratio and goal: Quillon against its floor, or peak against table bytes)\n";
    for (const Measured& figure : figures_) {
        out << figure.Name << ": ";
        const auto goal = Goals().find(figure.Name);
        double ratio = -1;
        if (figure.Failed) {
            out << "failed";
        } else if (figure.PeakBytes >= 0 && figure.TableBytes > 0) {
            ratio = figure.PeakBytes / figure.TableBytes;
            out << "peak " << Megabytes(figure.PeakBytes) << ", tables "
                << Megabytes(figure.TableBytes) << ", ratio " << Ratio(ratio);
        } else if (figure.QuillonSeconds >= 0) {
            out << "quillon " << Seconds(figure.QuillonSeconds);
            if (figure.FloorSeconds > 0) {
                ratio = figure.QuillonSeconds / figure.FloorSeconds;
                out << ", floor " << Seconds(figure.FloorSeconds) << ", ratio " << Ratio(ratio);
            }
        } else {
            out << "not measured";
        }
        if (goal == Goals().end()) {
            out << ", goal -\n";
            continue;
        }
        const Goal& most = goal->second;
        bool met = false;
        out << ", goal at most ";
        if (most.Ratio > 0) {
            met = ratio >= 0 && ratio <= most.Ratio;
            out << Ratio(most.Ratio);
        } else if (most.OverFloor > 0) {
            const double over = figure.QuillonSeconds - figure.FloorSeconds;
            met = ratio >= 0 && over <= most.OverFloor;
            out << Seconds(most.OverFloor) << " over the floor";
            if (ratio >= 0) {
                out << " (" << (over < 0 ? "-" : "") << Seconds(std::abs(over)) << ")";
            }
        } else {
            met = figure.QuillonSeconds >= 0 && figure.QuillonSeconds <= most.Seconds;
            out << Seconds(most.Seconds);
        }
        out << (met ? " (met)" : " (NOT met)") << "\n";
    }
}

}  // namespace quillon::bench
