// The preview of the figures' problem of a million nodes (1,198,800 elements): opening it, one
// frame while the person zooms, pans or turns it, the exact picture once the view rests, and Save
// Picture as PNG and SVG, with the peak memory of each against the LOAD alone plus one drawing.
#include "bench/preview_figures.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/geometry_file_load.h"
#include "app/main_dialog.h"
#include "bench/file_figures.h"
#include "bench/headless_session.h"
#include "bench/process_memory.h"
#include "bench/qt_application.h"
#include "files/regular_file.h"
#include "geometry_file/writer.h"
#include "preview/preview.h"
#include "ui/qt/drawing_painter.h"
#include "ui/qt/qt_platform.h"

namespace quillon::bench {
namespace {

namespace fs = std::filesystem;
using ui::qt::DrawingPainter;

// The preview's drawing control at the size a maximised preview window gives it; pictures are
// saved at the window's fixed size.
const QSize Control(1200, 800);
constexpr int PictureWidth = 1600;
constexpr int PictureHeight = 1200;

const model::ProblemStore& Store() {
    static const model::ProblemStore store = [] {
        const files::Descriptor open =
            files::OpenRegularFile(FigureProblemFile().string(), files::Access::Read);
        std::optional<geometry_file::LoadedProblem> loaded = app::ReadOpenGeometryFile(open).Loaded;
        if (!loaded) {
            throw std::runtime_error("the problem file cannot be read");
        }
        return std::move(loaded->Store);
    }();
    return store;
}

// What the preview window holds once open: the drawing, shared, and its control's painter.
struct OpenPreview {
    std::shared_ptr<const ui::Drawing> Picture;
    DrawingPainter Painter;
};

OpenPreview Open(const model::ProblemStore& store) {
    preview::Preview built = preview::BuildPreview(store);
    auto picture = std::make_shared<const ui::Drawing>(std::move(built.Picture));
    return {picture, DrawingPainter(picture)};
}

const OpenPreview& Shown() {
    static const OpenPreview shown = Open(Store());
    return shown;
}

QImage Canvas() {
    return QImage(Control, QImage::Format_ARGB32_Premultiplied);
}

// The processor time of this thread, in milliseconds: on a shared machine the wall clock also
// counts the others' work.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The control's first picture is the quick one (a window opening is a resize), the exact one
// follows once the view rests. The counters split the processor time of an opening into its
// parts: the preview built, the painter sorting the segments by pen, the fit, the picture.
void PreviewOpen(benchmark::State& state, bool exact) {
    Application();
    const model::ProblemStore& store = Store();
    QImage image = Canvas();
    double parts[4] = {};
    for (auto _ : state) {
        double at = ThreadMilliseconds();
        auto lap = [&at](double& part) {
            const double now = ThreadMilliseconds();
            part += now - at;
            at = now;
        };
        preview::Preview built = preview::BuildPreview(store);
        auto picture = std::make_shared<const ui::Drawing>(std::move(built.Picture));
        lap(parts[0]);
        const DrawingPainter painter(picture);
        lap(parts[1]);
        const ui::ViewTransform view = painter.Fitted(ui::Orientation{}, Control);
        lap(parts[2]);
        image.fill(Qt::white);
        QPainter canvas(&image);
        if (exact) {
            painter.Paint(canvas, view, ui::Orientation{}, Control);
        } else {
            painter.PaintQuick(canvas, view, ui::Orientation{}, Control);
        }
        canvas.end();
        lap(parts[3]);
    }
    const char* names[] = {"build_cpu_ms", "sort_cpu_ms", "fit_cpu_ms", "paint_cpu_ms"};
    for (int part = 0; part < 4; ++part) {
        state.counters[names[part]] = parts[part] / static_cast<double>(state.iterations());
    }
}

enum class Motion { Zoom, Pan, Turn, PanZoomedIn, Rest };

// One frame per iteration while the view moves (the quick picture), or the exact picture of a
// view at rest.
void Frame(benchmark::State& state, Motion motion) {
    Application();
    const DrawingPainter& painter = Shown().Painter;
    ui::Orientation orientation;
    const ui::ViewTransform fitted = painter.Fitted(orientation, Control);
    const ui::PlanePoint middle{Control.width() / 2.0, Control.height() / 2.0};
    // Zoomed in twentyfold, a twentieth of the structure in view: still a few thousand bars.
    ui::ViewTransform view =
        motion == Motion::PanZoomedIn ? ui::ZoomedAbout(fitted, fitted, middle, 20) : fitted;
    QImage image = Canvas();
    if (motion == Motion::PanZoomedIn) {
        // The exact picture of the view before it moves, as the control had it at rest.
        QPainter canvas(&image);
        painter.Paint(canvas, view, orientation, Control);
    }
    bool forth = true;
    for (auto _ : state) {
        switch (motion) {
            case Motion::Zoom:
                view = ui::ZoomedAbout(view, fitted, middle, forth ? 1.2 : 1 / 1.2);
                break;
            case Motion::Pan:
            case Motion::PanZoomedIn:
                view = ui::Panned(view, forth ? 10 : -10, forth ? 5 : -5);
                break;
            case Motion::Turn: {
                const ui::Projection before(true, orientation);
                const ui::PlanePoint pixel = view.ToScreen(before(painter.Centre()));
                orientation = ui::Turned(orientation, 2, 1);
                view = ui::Pinned(view, ui::Projection(true, orientation)(painter.Centre()), pixel);
                break;
            }
            case Motion::Rest:
                break;
        }
        forth = !forth;
        image.fill(Qt::white);
        QPainter canvas(&image);
        if (motion == Motion::Rest) {
            painter.Paint(canvas, view, orientation, Control);
        } else {
            painter.PaintQuick(canvas, view, orientation, Control);
        }
    }
}

// A pen's screen lines, worked out beforehand.
struct PenLines {
    QPen Pen;
    QVector<QLineF> Lines;
};

// The least an exact picture of the fitted view can cost: the same screen lines, worked out
// beforehand, drawn antialiased with the same pens; onto the image given.
std::vector<PenLines> FittedLines(QSize size) {
    const DrawingPainter& painter = Shown().Painter;
    std::vector<PenLines> pens;
    painter.ForEachPen(
        painter.Fitted(ui::Orientation{}, size), ui::Orientation{}, size, 1, nullptr,
        [&pens](const QPen& pen, const QVector<QLineF>& lines, const QVector<QRectF>&) {
            pens.push_back({pen, lines});
        });
    return pens;
}

void DrawLines(QImage& image, const std::vector<PenLines>& pens) {
    image.fill(Qt::white);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing, true);
    for (const PenLines& pen : pens) {
        canvas.setPen(pen.Pen);
        canvas.drawLines(pen.Lines);
    }
}

void AtRestFloor(benchmark::State& state) {
    Application();
    const std::vector<PenLines> pens = FittedLines(Control);
    QImage image = Canvas();
    for (auto _ : state) {
        DrawLines(image, pens);
    }
}

// The PNG's floor: its lines drawn as AtRestFloor draws them and the image encoded in memory.
void SavePngFloor(benchmark::State& state) {
    Application();
    const QSize size(PictureWidth, PictureHeight);
    const std::vector<PenLines> pens = FittedLines(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        DrawLines(image, pens);
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        if (!image.save(&bytes, "PNG")) {
            state.SkipWithError("the image was not encoded");
        }
    }
}

bool SavePicture(const ui::Drawing& picture, ui::PictureFormat format, const fs::path& file) {
    ui::qt::QtPictureRenderer renderer;
    return geometry_file::ReplaceFileContent(file, [&](const geometry_file::TextSink& sink) {
        return renderer.Render(picture, ui::Orientation{}, format, PictureWidth, PictureHeight,
                               sink);
    });
}

fs::path PictureFile(ui::PictureFormat format) {
    return FigureProblemFile().parent_path() /
           (format == ui::PictureFormat::Svg ? "picture.svg" : "picture.png");
}

void Save(benchmark::State& state, ui::PictureFormat format) {
    Application();
    const ui::Drawing& picture = *Shown().Picture;
    const fs::path file = PictureFile(format);
    for (auto _ : state) {
        if (!SavePicture(picture, format, file)) {
            state.SkipWithError("the picture was not written");
        }
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

// The SVG's floor: the bytes of the same picture, made beforehand, written to a file at once.
void SaveSvgFloor(benchmark::State& state) {
    Application();
    std::string bytes;
    ui::qt::QtPictureRenderer renderer;
    renderer.Render(*Shown().Picture, ui::Orientation{}, ui::PictureFormat::Svg, PictureWidth,
                    PictureHeight, [&bytes](std::string_view piece) {
                        bytes.append(piece);
                        return true;
                    });
    const fs::path file = FigureProblemFile().parent_path() / "floor.svg";
    for (auto _ : state) {
        FILE* written = std::fopen(file.c_str(), "wb");
        if (written == nullptr ||
            std::fwrite(bytes.data(), 1, bytes.size(), written) != bytes.size() ||
            std::fclose(written) != 0) {
            state.SkipWithError("the floor's file cannot be written");
        }
    }
}

// The bytes a drawing holds, its texts with them.
double DrawingBytes(const ui::Drawing& drawing) {
    double bytes = sizeof drawing;
    bytes += static_cast<double>(drawing.Segments.capacity() * sizeof(ui::Segment) +
                                 drawing.Symbols.capacity() * sizeof(ui::Symbol) +
                                 drawing.Labels.capacity() * sizeof(ui::Label) +
                                 drawing.Legend.capacity() * sizeof(ui::LegendEntry));
    const std::string inPlace;
    for (const ui::Label& label : drawing.Labels) {
        if (label.Text.capacity() > inPlace.capacity()) {
            bytes += static_cast<double>(label.Text.capacity() + 1);
        }
    }
    return bytes;
}

void Memory(benchmark::State& state, std::string_view childArgument) {
    MeasureChildMemory(state, childArgument);
}

void Register(const char* name, const std::function<void(benchmark::State&)>& figure,
              int iterations) {
    benchmark::RegisterBenchmark(name, figure)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->UseRealTime();
}

const bool registered = [] {
    Register(
        "Figure/PreviewOpen/quillon", [](auto& state) { PreviewOpen(state, false); }, 3);
    Register(
        "Figure/PreviewOpenExact/quillon", [](auto& state) { PreviewOpen(state, true); }, 3);
    Register(
        "Figure/PreviewFrameZoom/quillon", [](auto& state) { Frame(state, Motion::Zoom); }, 20);
    Register(
        "Figure/PreviewFramePan/quillon", [](auto& state) { Frame(state, Motion::Pan); }, 20);
    Register(
        "Figure/PreviewFrameTurn/quillon", [](auto& state) { Frame(state, Motion::Turn); }, 20);
    Register(
        "Figure/PreviewFramePanZoomedIn/quillon",
        [](auto& state) { Frame(state, Motion::PanZoomedIn); }, 20);
    Register(
        "Figure/PreviewAtRest/quillon", [](auto& state) { Frame(state, Motion::Rest); }, 5);
    Register("Figure/PreviewAtRest/floor", AtRestFloor, 5);
    Register("Figure/SavePicturePng/floor", SavePngFloor, 3);
    Register("Figure/SavePictureSvg/floor", SaveSvgFloor, 3);
    Register(
        "Figure/SavePicturePng/quillon", [](auto& state) { Save(state, ui::PictureFormat::Png); },
        3);
    Register(
        "Figure/SavePictureSvg/quillon", [](auto& state) { Save(state, ui::PictureFormat::Svg); },
        3);
    Register(
        "Figure/PreviewMemory/quillon",
        [](auto& state) { Memory(state, PreviewMemoryChildArgument); }, 1);
    Register(
        "Figure/SavePicturePngMemory/quillon",
        [](auto& state) { Memory(state, SavePngMemoryChildArgument); }, 1);
    Register(
        "Figure/SavePictureSvgMemory/quillon",
        [](auto& state) { Memory(state, SaveSvgMemoryChildArgument); }, 1);
    return true;
}();

}  // namespace

std::optional<int> PreviewMemoryChild(std::string_view argument, const char* file) {
    const bool png = argument == SavePngMemoryChildArgument;
    const bool svg = argument == SaveSvgMemoryChildArgument;
    if (argument != PreviewMemoryChildArgument && !png && !svg) {
        return std::nullopt;
    }
    // Painting needs the application; the session has it before it loads.
    Application();
    HeadlessSession session;
    double loaded = 0;
    double reference = 0;
    bool done = false;
    session.RunMainDialog(
        {[](ui::Dialog& mainDialog) { mainDialog.UserClick(app::main_dialog::Load); },
         [&](ui::Dialog&) {
             loaded = ProcessMemoryBytes("VmHWM");
             const OpenPreview opened = Open(session.Context().Store);
             reference = loaded + DrawingBytes(*opened.Picture);
             QImage image = Canvas();
             image.fill(Qt::white);
             QPainter canvas(&image);
             const ui::ViewTransform view = opened.Painter.Fitted(ui::Orientation{}, Control);
             opened.Painter.PaintQuick(canvas, view, ui::Orientation{}, Control);
             opened.Painter.Paint(canvas, view, ui::Orientation{}, Control);
             canvas.end();
             done = !png && !svg;
             if (png || svg) {
                 const ui::PictureFormat format =
                     svg ? ui::PictureFormat::Svg : ui::PictureFormat::Png;
                 done = SavePicture(*opened.Picture, format,
                                    fs::path(file).parent_path() /
                                        (svg ? "child-picture.svg" : "child-picture.png"));
             }
         }},
        file);
    if (!done) {
        return 1;
    }
    std::printf("%.0f %.0f\n", ProcessMemoryBytes("VmHWM"), reference);
    return 0;
}

}  // namespace quillon::bench
