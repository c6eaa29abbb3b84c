// Repainting a preview of 10^5 elements: the whole structure fitted, zoomed in far enough that
// node symbols and numbers show, and a three-dimensional one being turned.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "bench/qt_application.h"
#include "ui/qt/drawing_painter.h"

namespace {

using namespace quillon::ui;

constexpr int Columns = 200;
constexpr int Rows = 170;
const QSize Screen(1200, 800);

// A grid truss of Columns x Rows nodes a unit apart, with horizontal, vertical and diagonal bars
// in four groups: about 10^5 elements. Every node has a dot and a number, the bottom row pins.
Drawing GridTruss(bool threeDimensional) {
    Drawing drawing;
    drawing.ThreeDimensional = threeDimensional;
    drawing.DetailLength = 1;
    const Colour inks[] = {{31, 119, 180}, {255, 127, 14}, {44, 160, 44}, {148, 103, 189}};
    auto at = [&](int column, int row) {
        return Point{static_cast<double>(column), static_cast<double>(row),
                     threeDimensional ? (column + row) % 7 * 0.3 : 0.0};
    };
    int element = 0;
    auto bar = [&](Point from, Point to) {
        drawing.Segments.push_back({from, to, inks[element++ % 4], LineStyle::Solid, 1.5});
    };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Point node = at(column, row);
            if (column + 1 < Columns) {
                bar(node, at(column + 1, row));
            }
            if (row + 1 < Rows) {
                bar(node, at(column, row + 1));
            }
            if (column + 1 < Columns && row + 1 < Rows) {
                bar(node, at(column + 1, row + 1));
            }
            drawing.Symbols.push_back({node, SymbolKind::Node, {}, {0, 0, 0}});
            if (row == 0) {
                drawing.Symbols.push_back({node, SymbolKind::Pin, {}, {0, 0, 0}});
            }
            drawing.Labels.push_back(
                {node, std::to_string(row * Columns + column + 1), {0, 0, 0}, true});
        }
    }
    drawing.CornerNote = "Lengths in m";
    return drawing;
}

void Repaint(benchmark::State& state, const Drawing& drawing, bool zoomedIn) {
    // Labels need fonts, and so an application.
    quillon::bench::Application();
    const quillon::ui::qt::DrawingPainter painter(std::make_shared<const Drawing>(drawing));
    Orientation orientation;
    ViewTransform view = painter.Fitted(orientation, Screen);
    if (zoomedIn) {
        // Forty pixels between neighbours: symbols and numbers show, most of it off screen.
        view = ZoomedAbout(view, view, {600, 400}, 40 / view.ScaleX);
    }
    QImage image(Screen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter canvas(&image);
        painter.Paint(canvas, view, orientation, Screen);
        canvas.end();
        if (drawing.ThreeDimensional) {
            orientation = Turned(orientation, 2, 1);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["elements"] = static_cast<double>(drawing.Segments.size());
}

void BM_RepaintWholeGrid(benchmark::State& state) {
    Repaint(state, GridTruss(false), false);
}
BENCHMARK(BM_RepaintWholeGrid)
    ->Name("Figure/PreviewRepaintFitted/quillon")
    ->Unit(benchmark::kMillisecond);

void BM_RepaintZoomedIntoGrid(benchmark::State& state) {
    Repaint(state, GridTruss(false), true);
}
BENCHMARK(BM_RepaintZoomedIntoGrid)
    ->Name("Figure/PreviewRepaintZoomed/quillon")
    ->Unit(benchmark::kMillisecond);

void BM_RepaintTurningGrid(benchmark::State& state) {
    Repaint(state, GridTruss(true), false);
}
BENCHMARK(BM_RepaintTurningGrid)
    ->Name("Figure/PreviewRepaintTurning/quillon")
    ->Unit(benchmark::kMillisecond);

}  // namespace
