#include "dialogs/stress_strain_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/number_text.h"

namespace quillon::dialogs {

namespace {

using Slopes = std::array<float, model::SlopeCount>;

constexpr ui::Colour AxisInk{90, 90, 90};
constexpr ui::Colour TensionInk{30, 90, 200};
constexpr ui::Colour CompressionInk{20, 140, 90};
constexpr ui::Colour SelectedInk{220, 60, 30};
// The axes reach this much beyond the curves, so their ends and titles stand clear.
constexpr double AxisOverhang = 0.12;

// Real laws mix an elastic slope thousands of times steeper than the hardening after it, which
// to scale would be a speck on the stress axis. Each slope gets at least half an equal share of
// the strain the curve spans; slopes that have more keep their proportions among themselves,
// stresses stay to scale.
std::vector<ui::Point> WithReadableStrains(std::vector<ui::Point> corners) {
    const std::size_t slopes = corners.size() - 1;
    std::vector<double> widths(corners.size(), 0);
    double span = 0;
    for (std::size_t k = 1; k <= slopes; ++k) {
        widths[k] = corners[k].X - corners[k - 1].X;
        span += std::abs(widths[k]);
    }
    if (slopes < 2 || !(span > 0)) {
        return corners;
    }
    // The narrow slopes are raised to the least share one by one, the others share what is
    // left in proportion, until none of them is narrower than the least share.
    const double leastShare = 0.5 / static_cast<double>(slopes);
    std::vector<bool> raised(corners.size(), false);
    double left = 1;    // of the span, for the slopes not raised
    double theirs = 1;  // their true share of the span
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 1; k <= slopes; ++k) {
            const double share = std::abs(widths[k]) / span;
            if (!raised[k] && share / theirs * left < leastShare) {
                raised[k] = true;
                left -= leastShare;
                theirs -= share;
                changed = true;
            }
        }
    }
    for (std::size_t k = 1; k <= slopes; ++k) {
        const double share = raised[k] ? leastShare : std::abs(widths[k]) / span / theirs * left;
        // A slope that runs back (a falling sigma) still runs back.
        corners[k].X = corners[k - 1].X + (widths[k] < 0 ? -share : share) * span;
    }
    return corners;
}

// The corners of a curve from the origin: strain and stress where each slope ends, as long as
// the slopes give them, strains made readable.
std::vector<ui::Point> Corners(const Slopes& moduli, const Slopes& sigmas) {
    std::vector<ui::Point> corners{ui::Point{}};
    for (std::size_t k = 0; k < moduli.size(); ++k) {
        const double modulus = std::abs(static_cast<double>(moduli[k]));
        const double sigma = std::abs(static_cast<double>(sigmas[k]));
        if (modulus == 0 || sigma == 0) {
            break;
        }
        const double strain = corners.back().X + (sigma - corners.back().Y) / modulus;
        if (!std::isfinite(strain)) {
            break;
        }
        corners.push_back(ui::Point{strain, sigma, 0});
    }
    return WithReadableStrains(std::move(corners));
}

// The largest strain and stress a curve reaches; 0 when it has no slope.
ui::Point Reach(const std::vector<ui::Point>& corners) {
    ui::Point reach;
    for (const ui::Point& corner : corners) {
        reach.X = std::max(reach.X, std::abs(corner.X));
        reach.Y = std::max(reach.Y, corner.Y);
    }
    return reach;
}

// Tension and compression may differ by orders of magnitude (a cable, a soil): the smaller side
// is drawn at least a third the size of the other along each axis, so that neither is lost.
void KeepInSight(std::vector<ui::Point>& tension, std::vector<ui::Point>& pressed) {
    constexpr double LeastPart = 1.0 / 3;
    const ui::Point up = Reach(tension);
    const ui::Point down = Reach(pressed);
    auto enlarge = [](std::vector<ui::Point>& corners, double ui::Point::*axis, double factor) {
        for (ui::Point& corner : corners) {
            corner.*axis *= factor;
        }
    };
    for (double ui::Point::*axis : {&ui::Point::X, &ui::Point::Y}) {
        const double smaller = std::min(up.*axis, down.*axis);
        const double larger = std::max(up.*axis, down.*axis);
        if (smaller > 0 && smaller < larger * LeastPart) {
            enlarge(up.*axis < down.*axis ? tension : pressed, axis, larger * LeastPart / smaller);
        }
    }
}

ui::Point Mirrored(const ui::Point& point) {
    return {-point.X, -point.Y, 0};
}

class Plot {
  public:
    explicit Plot(int selectedSlope) : selected_(selectedSlope) { drawing_.UniformScale = false; }

    // The curve's slopes, mirrored into the third quadrant for compression.
    void Curve(const std::vector<ui::Point>& corners, bool mirrored, ui::Colour ink) {
        for (std::size_t k = 1; k < corners.size(); ++k) {
            const bool selected = static_cast<int>(k) == selected_;
            const ui::Point from = mirrored ? Mirrored(corners[k - 1]) : corners[k - 1];
            const ui::Point to = mirrored ? Mirrored(corners[k]) : corners[k];
            drawing_.Segments.push_back(
                {from, to, selected ? SelectedInk : ink, ui::LineStyle::Solid, selected ? 3.5 : 2});
            if (!selected) {
                continue;
            }
            // The modulus beside the slope, away from the dashed line; the sigma over the line,
            // halfway to the axis. Compression mirrors both.
            const std::string slope = model::IntegerText(selected_);
            drawing_.Labels.push_back(
                {{(from.X + to.X) / 2, (from.Y + to.Y) / 2, 0},
                 "E" + slope,
                 SelectedInk,
                 false,
                 mirrored ? ui::LabelPlace::AboveLeft : ui::LabelPlace::BelowRight});
            drawing_.Segments.push_back({to, {0, to.Y, 0}, SelectedInk, ui::LineStyle::Dashed, 1});
            drawing_.Labels.push_back(
                {{to.X / 2, to.Y, 0},
                 "S" + slope,
                 SelectedInk,
                 false,
                 mirrored ? ui::LabelPlace::BelowLeft : ui::LabelPlace::AboveRight});
        }
    }

    // Axes through the origin over the quadrants shown, titled at their positive ends.
    void Axes(const ui::Point& high, const ui::Point& low) {
        const ui::Point end{high.X * (1 + AxisOverhang), high.Y * (1 + AxisOverhang), 0};
        const ui::Point start{-low.X * (1 + AxisOverhang), -low.Y * (1 + AxisOverhang), 0};
        drawing_.Segments.insert(
            drawing_.Segments.begin(),
            {{{start.X, 0, 0}, {end.X, 0, 0}, AxisInk, ui::LineStyle::Solid, 1},
             {{0, start.Y, 0}, {0, end.Y, 0}, AxisInk, ui::LineStyle::Solid, 1}});
        // In the two quadrants no curve takes, clear of the slopes' labels and of the frame.
        drawing_.Labels.push_back(
            {{0, end.Y, 0}, "Sigma", AxisInk, false, ui::LabelPlace::AboveLeft});
        drawing_.Labels.push_back(
            {{end.X, 0, 0}, "Epsilon", AxisInk, false, ui::LabelPlace::BelowLeft});
    }

    ui::Drawing Take() { return std::move(drawing_); }

  private:
    int selected_;
    ui::Drawing drawing_;
};

}  // namespace

ui::Drawing StressStrainPlot(const model::MaterialRecord& material, bool compression,
                             int selectedSlope) {
    std::vector<ui::Point> tension = Corners(material.TensionModulus, material.TensionSigma);
    std::vector<ui::Point> pressed =
        compression ? Corners(material.CompressionModulus, material.CompressionSigma)
                    : std::vector<ui::Point>{};
    KeepInSight(tension, pressed);
    Plot plot(selectedSlope);
    plot.Curve(tension, false, TensionInk);
    plot.Curve(pressed, true, CompressionInk);

    // An axis without a curve along it still shows, as long as the other side's or a unit.
    const ui::Point up = Reach(tension);
    const ui::Point down = Reach(pressed);
    auto either = [](double first, double second) {
        return first > 0 ? first : (second > 0 ? second : 1);
    };
    const ui::Point high{either(up.X, down.X), either(up.Y, down.Y), 0};
    const ui::Point low =
        compression ? ui::Point{either(down.X, high.X), either(down.Y, high.Y), 0} : ui::Point{};
    plot.Axes(high, low);
    return plot.Take();
}

}  // namespace quillon::dialogs
