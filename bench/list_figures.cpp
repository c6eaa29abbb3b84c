// The list dialogs on large problems, headless and on Qt offscreen: opening the coordinates and
// topology dialogs until they show, one ADD with its repaint, a SAVE of every item with its
// repaint, the repaint after a paste of every node's coordinates, ten thousand restraints ADDs, and
// the text viewer on the file of a million-node problem until its first page shows.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "bench/coordinate_table.h"
#include "bench/generated_problem.h"
#include "bench/process_memory.h"
#include "bench/qt_application.h"
#include "dialogs/coordinates_dialog.h"
#include "dialogs/end_nodes_dialog.h"
#include "dialogs/incident_topology_dialog.h"
#include "dialogs/restraints_dialog.h"
#include "tests/unit/support/dialog_desk.h"
#include "ui/qt/dialog_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/text_page_view.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using OpenDialog = void (*)(const dialogs::DialogContext&);

constexpr int CoordinatesNodeList = 1064;
constexpr int CoordinatesAdd = 1077;
constexpr int CoordinatesProcessedList = 1065;
constexpr int CoordinatesSave = 1084;
constexpr int CoordinateFields[] = {1059, 1060, 1061};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The problem of n nodes, made once for all figures.
const model::ProblemStore& Problem(int nodes,
                                   TopologyInput topology = TopologyInput::IncidentElements) {
    static std::map<std::pair<int, TopologyInput>, model::ProblemStore> made;
    auto found = made.find({nodes, topology});
    if (found == made.end()) {
        found = made.emplace(std::pair{nodes, topology}, GeneratedProblem(nodes, topology)).first;
    }
    return found->second;
}

// An input dialog over a copy of a problem, at the dialog tests' headless desk or on Qt; the
// person at the headless desk does the steps each time a dialog waits, then presses DONE, and
// answers No to the prompts about unsaved changes.
class Desk : public dialogs::DialogDesk {
  public:
    Desk(int nodes, TopologyInput topology) { store_ = Problem(nodes, topology); }

    void OpenHeadless(OpenDialog open, std::function<void(ui::Dialog&)> steps) {
        Run(open, std::move(steps));
    }
    void SetClipboard(std::string_view text) { clipboard_.SetText(text); }
    void OpenOnQt(OpenDialog open) {
        open(dialogs::DialogContext{store_, language_, qtToolkit_, messages_, images_, clipboard_});
    }

  private:
    ui::qt::QtDialogBackend qt_;
    ui::DialogToolkit qtToolkit_{templates_, qt_};
};

// Opens the dialog headless; `shown` runs once it waits for the person and gives the seconds to
// count, from when the dialog was opened.
void RunHeadless(benchmark::State& state, int nodes, OpenDialog open,
                 const std::function<double(ui::Dialog&, Clock::time_point)>& shown,
                 TopologyInput topology = TopologyInput::IncidentElements) {
    Desk desk(nodes, topology);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        double seconds = -1;
        desk.OpenHeadless(open, [&](ui::Dialog& dialog) {
            if (seconds < 0) {
                seconds = shown(dialog, start);
            }
        });
        if (seconds < 0) {
            state.SkipWithError("the dialog did not do its work");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// Opens the dialog on Qt offscreen; `shown` runs once its window has painted and gives the
// seconds to count, from when the dialog was opened. The window is then closed.
void RunQt(benchmark::State& state, int nodes, OpenDialog open,
           const std::function<double(ui::qt::DialogWindow&, Clock::time_point)>& shown,
           TopologyInput topology = TopologyInput::IncidentElements,
           std::string_view clipboard = {}) {
    Application();
    Desk desk(nodes, topology);
    desk.SetClipboard(clipboard);
    for (auto _ : state) {
        Clock::time_point start;
        double seconds = -1;
        bool acting = false;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            auto* window = dynamic_cast<ui::qt::DialogWindow*>(QApplication::activeModalWidget());
            if (window == nullptr) {
                return;
            }
            // The person's own events may run this again while it acts.
            if (acting) {
                return;
            }
            if (seconds < 0) {
                acting = true;
                // Shown: what the opening left for later (the lists' layout) done, and painted.
                QApplication::processEvents();
                window->grab();
                seconds = shown(*window, start);
                acting = false;
            }
            static_cast<QDialog*>(window)->reject();
        });
        person.start(0);
        start = Clock::now();
        desk.OpenOnQt(open);
        if (seconds < 0) {
            state.SkipWithError("the dialog did not do its work");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

double OpenedHeadless(ui::Dialog&, Clock::time_point start) {
    return SecondsSince(start);
}

double OpenedOnQt(ui::qt::DialogWindow&, Clock::time_point start) {
    return SecondsSince(start);
}

// The last node selected, its coordinates typed, then ADD timed.
double CoordinatesAddHeadless(ui::Dialog& dialog, Clock::time_point) {
    const int items = static_cast<int>(dialog.Control(CoordinatesNodeList)->Items.Count());
    dialog.UserSelectItem(CoordinatesNodeList, items - 1);
    for (int field : CoordinateFields) {
        dialog.UserSetText(field, "1234.567");
    }
    const Clock::time_point start = Clock::now();
    dialog.UserClick(CoordinatesAdd);
    const double seconds = SecondsSince(start);
    const std::string added = dialog.Control(CoordinatesProcessedList)->Items.Text(items - 1);
    return added == std::to_string(items - 1) + " +" ? seconds : -1;
}

// The seconds a click on the button takes with its repaint: what it left for later (a layout of
// a list, say) done, and the whole window painted.
double ClickAndRepaint(ui::qt::DialogWindow& window, int button) {
    const Clock::time_point start = Clock::now();
    static_cast<QPushButton*>(window.ControlWidget(button))->click();
    QApplication::processEvents();
    window.grab();
    return SecondsSince(start);
}

// The same through the widgets, then ADD clicked and the window repainted.
double CoordinatesAddOnQt(ui::qt::DialogWindow& window, Clock::time_point) {
    auto* list = static_cast<QListView*>(window.ControlWidget(CoordinatesNodeList));
    emit list->clicked(list->model()->index(list->model()->rowCount() - 2, 0));
    for (int field : CoordinateFields) {
        emit static_cast<QLineEdit*>(window.ControlWidget(field))->textEdited("1234.567");
    }
    const double seconds = ClickAndRepaint(window, CoordinatesAdd);
    // The processed list shows the node added.
    const auto* processed = static_cast<QListView*>(window.ControlWidget(CoordinatesProcessedList));
    const int row = list->currentIndex().row();
    const QString added = processed->model()->index(row, 0).data().toString();
    return added == QString::number(row + 1) + " +" ? seconds : -1;
}

// The last but one node selected, then ADD of its ways timed.
double TopologyAddHeadless(ui::Dialog& dialog, Clock::time_point) {
    using namespace dialogs::incident_topology_dialog;
    const int node = dialog.Control(NodeList)->Items.Count() - 1;
    dialog.UserSelectItem(NodeList, node);
    const Clock::time_point start = Clock::now();
    dialog.UserClick(Add);
    const double seconds = SecondsSince(start);
    return dialog.Control(ProcessedList)->Items.Text(node) == std::to_string(node) ? seconds : -1;
}

// The same through the widgets, then ADD clicked and the window repainted.
double TopologyAddOnQt(ui::qt::DialogWindow& window, Clock::time_point) {
    using namespace dialogs::incident_topology_dialog;
    auto* list = static_cast<QListView*>(window.ControlWidget(NodeList));
    const int row = list->model()->rowCount() - 2;
    emit list->clicked(list->model()->index(row, 0));
    const double seconds = ClickAndRepaint(window, Add);
    const auto* processed = static_cast<QListView*>(window.ControlWidget(ProcessedList));
    const QString added = processed->model()->index(row, 0).data().toString();
    return added == QString::number(row + 1) ? seconds : -1;
}

// SAVE of every item up to the mark, which the generated problem sets to the last one, timed:
// the last item of the processed list then reads saved.
double SaveHeadless(ui::Dialog& dialog, int save, int processedList) {
    const ui::ItemList& items = dialog.Control(processedList)->Items;
    const std::string before = items.Text(items.Count());
    const Clock::time_point start = Clock::now();
    dialog.UserClick(save);
    const double seconds = SecondsSince(start);
    return items.Text(items.Count()) != before ? seconds : -1;
}

// The same through the widgets, the window repainted.
double SaveOnQt(ui::qt::DialogWindow& window, int save, int processedList) {
    const QAbstractItemModel& items =
        *static_cast<QListView*>(window.ControlWidget(processedList))->model();
    const QModelIndex last = items.index(items.rowCount() - 1, 0);
    const QString before = last.data().toString();
    const double seconds = ClickAndRepaint(window, save);
    return last.data().toString() != before ? seconds : -1;
}

// Ctrl+V on the node list pastes the clipboard's coordinates of every node; then the one repaint
// that follows is timed: what the paste left for later (the lists' layout) done, and the whole
// window painted. The last node's item then reads added.
double PasteRepaintOnQt(ui::qt::DialogWindow& window, Clock::time_point) {
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(window.ControlWidget(CoordinatesNodeList), &paste);
    const Clock::time_point start = Clock::now();
    QApplication::processEvents();
    window.grab();
    const double seconds = SecondsSince(start);
    const QAbstractItemModel& items =
        *static_cast<QListView*>(window.ControlWidget(CoordinatesProcessedList))->model();
    const int nodes = items.rowCount();
    return items.index(nodes - 1, 0).data().toString() == QString::number(nodes) + " +" ? seconds
                                                                                        : -1;
}

// Ten thousand nodes spread over the problem restrained one ADD each.
double RestraintsAdds(ui::Dialog& dialog, Clock::time_point) {
    using namespace dialogs::restraints_dialog;
    const int nodes = dialog.Control(SupportNodes)->Items.Count();
    dialog.UserSelectItem(Directions[0], 2);
    const Clock::time_point start = Clock::now();
    for (int add = 0; add < 10'000; ++add) {
        dialog.UserSelectItem(SupportNodes, 1 + static_cast<int>((add * 7919LL) % nodes));
        dialog.UserClick(Add);
    }
    const double seconds = SecondsSince(start);
    // Every ADD listed a node not listed before, or updated one listed already.
    const int listed = dialog.Control(ProcessedNodes)->Items.Count();
    return listed >= 10'000 ? seconds : -1;
}

// The viewer on the file of the million-node problem: the time until its first page is painted,
// or, counting memory, what it took on top of what the process held before, with every line
// found.
void ViewLargeFile(benchmark::State& state, bool countMemory) {
    Application();
    const fs::path file =
        fs::temp_directory_path() / ("quillon-bench-view-" + std::to_string(getpid()) + ".dat");
    {
        model::ProblemStore store = Problem(1'000'000);
        if (!WriteGeneratedProblem(store, file)) {
            state.SkipWithError("the problem file cannot be written");
            return;
        }
    }
    double added = 0;
    for (auto _ : state) {
        // What the figures before freed goes back to the system, so that it is not counted as
        // the viewer's.
        malloc_trim(0);
        const double before = ProcessMemoryBytes("VmRSS");
        // Resets the peak to what is resident now, so that the peak is the viewer's.
        std::ofstream("/proc/self/clear_refs") << "5";
        Clock::time_point painted;
        bool shown = false;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() != "QuillonTextViewer") {
                return;
            }
            if (!shown) {
                modal->grab();
                painted = Clock::now();
                shown = true;
                // Then to the last line, so that the memory counts every line found.
                QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
                QApplication::sendEvent(modal->findChild<ui::qt::TextPageView*>(), &end);
            }
            static_cast<QDialog*>(modal)->reject();
        });
        person.start(0);
        const Clock::time_point start = Clock::now();
        ui::qt::QtTextViewer().View(file);
        if (!shown) {
            state.SkipWithError("the viewer did not show the file");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        added = ProcessMemoryBytes("VmHWM") - before;
    }
    if (countMemory) {
        state.counters["peak_bytes"] = added;
        state.counters["table_bytes"] = static_cast<double>(fs::file_size(file));
    }
    fs::remove(file);
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run, int iterations) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations);
}

const bool registered = [] {
    using HeadlessStep = double (*)(ui::Dialog&, Clock::time_point);
    using QtStep = double (*)(ui::qt::DialogWindow&, Clock::time_point);
    struct DialogFigure {
        const char* Name;
        OpenDialog Open;
        HeadlessStep Headless;
        QtStep OnQt;
    };
    static constexpr DialogFigure figures[] = {
        {"OpenCoordinates", dialogs::OpenCoordinatesDialog, OpenedHeadless, OpenedOnQt},
        {"OpenTopology", dialogs::OpenIncidentTopologyDialog, OpenedHeadless, OpenedOnQt},
        {"CoordinatesAdd", dialogs::OpenCoordinatesDialog, CoordinatesAddHeadless,
         CoordinatesAddOnQt},
        {"TopologyAdd", dialogs::OpenIncidentTopologyDialog, TopologyAddHeadless, TopologyAddOnQt},
    };
    for (const auto& [nodes, size] : {std::pair{100'000, "100k"}, std::pair{1'000'000, "1M"}}) {
        for (const DialogFigure& figure : figures) {
            const std::string name = std::string("Figure/") + figure.Name;
            const std::string at = std::string("/") + size + "/quillon";
            Register(
                name + "/Headless" + at,
                [nodes, &figure](benchmark::State& state) {
                    RunHeadless(state, nodes, figure.Open, figure.Headless);
                },
                3);
            Register(
                name + "/Qt" + at,
                [nodes, &figure](benchmark::State& state) {
                    RunQt(state, nodes, figure.Open, figure.OnQt);
                },
                3);
        }
    }
    // SAVE on Qt against the same SAVE headless, the floor: what the lists cost on top. The SAVE
    // alone swings by milliseconds on a shared machine, so more runs than elsewhere.
    constexpr int SaveIterations = 10;
    struct SaveFigure {
        const char* Name;
        OpenDialog Open;
        TopologyInput Topology;
        int Save;
        int ProcessedList;
    };
    static constexpr SaveFigure saves[] = {
        {"SaveQtCoordinates", dialogs::OpenCoordinatesDialog, TopologyInput::IncidentElements,
         CoordinatesSave, CoordinatesProcessedList},
        {"SaveQtEndNodes", dialogs::OpenEndNodesDialog, TopologyInput::EndNodes,
         dialogs::end_nodes_dialog::Save, dialogs::end_nodes_dialog::ProcessedList},
        {"SaveQtTopology", dialogs::OpenIncidentTopologyDialog, TopologyInput::IncidentElements,
         dialogs::incident_topology_dialog::Save, dialogs::incident_topology_dialog::ProcessedList},
    };
    for (const SaveFigure& figure : saves) {
        const std::string name = std::string("Figure/") + figure.Name + "/1M/";
        Register(
            name + "quillon",
            [&figure](benchmark::State& state) {
                RunQt(
                    state, 1'000'000, figure.Open,
                    [&figure](ui::qt::DialogWindow& window, Clock::time_point) {
                        return SaveOnQt(window, figure.Save, figure.ProcessedList);
                    },
                    figure.Topology);
            },
            SaveIterations);
        Register(
            name + "floor",
            [&figure](benchmark::State& state) {
                RunHeadless(
                    state, 1'000'000, figure.Open,
                    [&figure](ui::Dialog& dialog, Clock::time_point) {
                        return SaveHeadless(dialog, figure.Save, figure.ProcessedList);
                    },
                    figure.Topology);
            },
            SaveIterations);
    }
    Register(
        "Figure/PasteRepaintQt/1M/quillon",
        [](benchmark::State& state) {
            static const std::string table = CoordinateTable(1'000'000, 3);
            RunQt(state, 1'000'000, dialogs::OpenCoordinatesDialog, PasteRepaintOnQt,
                  TopologyInput::IncidentElements, table);
        },
        SaveIterations);
    Register(
        "Figure/RestraintsAdds10k/1M/quillon",
        [](benchmark::State& state) {
            RunHeadless(state, 1'000'000, dialogs::OpenRestraintsDialog, RestraintsAdds);
        },
        3);
    Register(
        "Figure/ViewFirstPage/1M/quillon",
        [](benchmark::State& state) { ViewLargeFile(state, false); }, 1);
    Register(
        "Figure/ViewMemory/1M/quillon", [](benchmark::State& state) { ViewLargeFile(state, true); },
        1);
    return true;
}();

}  // namespace
}  // namespace quillon::bench
