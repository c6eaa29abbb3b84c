#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillon::bench {

// Shows every run on the console as usual and keeps the runs of the figures: registrations named
// "Figure/<Name>/quillon", with "Figure/<Name>/floor" where the figure has a floor, and memory
// figures with the counters "peak_bytes" and "table_bytes" on the quillon registration.
class FigureReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // One line per figure, in the order they ran: Quillon's figure, the floor's, their ratio and
    // the goal.
    void PrintFigures(std::ostream& out) const;

  private:
    struct Measured {
        std::string Name;
        double QuillonSeconds = -1;
        double FloorSeconds = -1;
        double PeakBytes = -1;
        double TableBytes = -1;
        bool Failed = false;
    };
    Measured& FigureNamed(const std::string& name);

    std::vector<Measured> figures_;
};

}  // namespace quillon::bench
