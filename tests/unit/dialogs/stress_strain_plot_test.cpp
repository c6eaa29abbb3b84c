/*
 * Tests StressStrainPlot, which turns a material's modulus and sigma slopes into a Drawing of
 * segments and labels. The third argument names the slope to highlight. Material builds a record
 * from (modulus, sigma) pairs. Slopes keeps only the solid segments off the axes, in the order
 * drawn, and Texts lists the label texts, so each test can compare corners, axis ends and labels.
 */
#include "dialogs/stress_strain_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillon::dialogs {
namespace {

constexpr double Near = 1e-9;

// Pairs fill the slopes from index 0 in order, and every slope past the last pair keeps the
// record's default values.
model::MaterialRecord Material(std::vector<std::pair<float, float>> tension,
                               std::vector<std::pair<float, float>> compression = {}) {
    model::MaterialRecord material;
    material.MaxElementIndex = 1;
    for (std::size_t k = 0; k < tension.size(); ++k) {
        material.TensionModulus[k] = tension[k].first;
        material.TensionSigma[k] = tension[k].second;
    }
    for (std::size_t k = 0; k < compression.size(); ++k) {
        material.CompressionModulus[k] = compression[k].first;
        material.CompressionSigma[k] = compression[k].second;
    }
    return material;
}

// The solid segments that are not an axis (neither end leaves the other coordinate at 0 on
// both ends), in the order drawn.
std::vector<ui::Segment> Slopes(const ui::Drawing& drawing) {
    std::vector<ui::Segment> slopes;
    for (const ui::Segment& segment : drawing.Segments) {
        const bool horizontalAxis = segment.From.Y == 0 && segment.To.Y == 0;
        const bool verticalAxis = segment.From.X == 0 && segment.To.X == 0;
        if (segment.Style == ui::LineStyle::Solid && !horizontalAxis && !verticalAxis) {
            slopes.push_back(segment);
        }
    }
    return slopes;
}

std::vector<std::string> Texts(const ui::Drawing& drawing) {
    std::vector<std::string> texts;
    for (const ui::Label& label : drawing.Labels) {
        texts.push_back(label.Text);
    }
    return texts;
}

TEST(StressStrainPlot, EachSlopeRisesWithItsModulusUntilItsSigma) {
    struct Case {
        const char* what;
        model::MaterialRecord material;
        bool compression;
        // The corners after the origin: tension first, then compression.
        std::vector<ui::Point> corners;
    };
    // Each corner adds (sigma - previous sigma) / modulus to the strain. For {100, 10}, {50, 20}
    // that gives 10/100 = 0.1, then 0.1 + 10/50 = 0.3. Compression mirrors the absolute values:
    // {-200, -10} reaches (-0.05, -10), then 10/100 more gives (-0.15, -20). A falling sigma {10,
    // 8} gives 0.1 + (8 - 10)/10 = -0.1.
    const Case cases[] = {
        {"two tension slopes", Material({{100, 10}, {50, 20}}), false, {{0.1, 10}, {0.3, 20}}},
        {"compression left out for material 1",
         Material({{100, 10}}, {{10, 5}}),
         false,
         {{0.1, 10}}},
        {"compression down and to the left, whatever its sign",
         Material({{100, 10}}, {{-200, -10}, {100, 20}}),
         true,
         {{0.1, 10}, {-0.05, -10}, {-0.15, -20}}},
        {"a slope without modulus ends the curve",
         Material({{100, 10}, {0, 20}, {10, 30}}),
         false,
         {{0.1, 10}}},
        {"a slope without sigma ends it too",
         Material({{100, 10}, {10, 0}, {10, 30}}),
         false,
         {{0.1, 10}}},
        {"a falling sigma goes back as typed",
         Material({{100, 10}, {10, 8}}),
         false,
         {{0.1, 10}, {-0.1, 8}}},
        {"nothing typed", Material({}), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With compression false, only the tension curve is drawn, whatever compression values the
        // material holds.
        const ui::Drawing plot = StressStrainPlot(c.material, c.compression, 0);
        EXPECT_FALSE(plot.UniformScale) << "strain and stress differ by orders of magnitude";
        const std::vector<ui::Segment> slopes = Slopes(plot);
        ASSERT_EQ(slopes.size(), c.corners.size());
        ui::Point previous;
        for (std::size_t i = 0; i < slopes.size(); ++i) {
            // Each curve starts at the origin.
            if ((c.corners[i].Y < 0) != (previous.Y < 0)) {
                previous = {};
            }
            EXPECT_NEAR(slopes[i].From.X, previous.X, Near);
            EXPECT_NEAR(slopes[i].From.Y, previous.Y, Near);
            EXPECT_NEAR(slopes[i].To.X, c.corners[i].X, Near);
            EXPECT_NEAR(slopes[i].To.Y, c.corners[i].Y, Near);
            previous = c.corners[i];
        }
        EXPECT_EQ(Texts(plot), (std::vector<std::string>{"Sigma", "Epsilon"}));
    }
}

// Traced through: 235/2.1e8 is about 1.1e-6, while 125/1e6 is 1.25e-4 and 100/1e6 is 1e-4, for a
// span of about 2.26e-4. Each slope must still take at least a sixth of that span.
TEST(StressStrainPlot, EverySlopeOfARealLawTakesAReadableShareOfTheStrainAxis) {
    // Steel: elastic to 235 with 2.1E+08, then hardening to 360 and 460; to scale the first
    // slope would take a two-hundredth of the width.
    const model::MaterialRecord steel = Material({{2.1e8f, 235}, {1e6f, 360}, {1e6f, 460}});
    const std::vector<ui::Segment> slopes = Slopes(StressStrainPlot(steel, false, 1));
    ASSERT_EQ(slopes.size(), 3u);
    // The last tension slope ends farthest along the strain axis, so its end gives the width of
    // the axis.
    const double span = slopes[2].To.X;
    const double trueSpan = 235 / 2.1e8 + 125 / 1e6 + 100 / 1e6;
    EXPECT_NEAR(span, trueSpan, 1e-12) << "the axis still ends at the largest strain";
    for (const ui::Segment& slope : slopes) {
        EXPECT_GE(slope.To.X - slope.From.X, span / 6 - 1e-12);
    }
    // The slopes that need no help keep their proportion, and stresses stay to scale.
    EXPECT_NEAR((slopes[1].To.X - slopes[1].From.X) / (slopes[2].To.X - slopes[2].From.X), 1.25,
                1e-6);
    EXPECT_NEAR(slopes[0].To.Y, 235, Near);
    EXPECT_NEAR(slopes[1].To.Y, 360, Near);
}

TEST(StressStrainPlot, TheAxesSpanTheQuadrantsShownBeyondTheCurves) {
    struct Case {
        const char* what;
        model::MaterialRecord material;
        bool compression;
        double left, right, bottom, top;
    };
    // In "both", the tension strain is 20/10 = 2 and the compression strain is 40/10 = 4; 2 is
    // above a third of 4, so each side keeps its own extent. In the next case the tension side
    // (0.1, 10) is below a third of (4, 40), so it is drawn at 4/3 and 40/3.
    const Case cases[] = {
        {"tension only", Material({{100, 10}, {50, 20}}), false, 0, 0.3, 0, 20},
        {"both", Material({{10, 20}}, {{10, 40}}), true, -4, 2, -40, 20},
        {"a side far smaller than the other is drawn at a third of it",
         Material({{100, 10}}, {{10, 40}}), true, -4, 4.0 / 3, -40, 40.0 / 3},
        {"compression without values mirrors tension", Material({{100, 10}}), true, -0.1, 0.1, -10,
         10},
        {"nothing typed: unit axes", Material({}), false, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::Drawing plot = StressStrainPlot(c.material, c.compression, 0);
        double left = 0, right = 0, bottom = 0, top = 0;
        // A segment lying on y = 0 gives the strain axis and one on x = 0 gives the stress axis;
        // when several match, the last one met sets the bounds.
        for (const ui::Segment& segment : plot.Segments) {
            if (segment.From.Y == 0 && segment.To.Y == 0) {
                left = std::min(segment.From.X, segment.To.X);
                right = std::max(segment.From.X, segment.To.X);
            }
            if (segment.From.X == 0 && segment.To.X == 0) {
                bottom = std::min(segment.From.Y, segment.To.Y);
                top = std::max(segment.From.Y, segment.To.Y);
            }
        }
        // A little beyond the curves.
        EXPECT_NEAR(left, c.left * 1.12, Near);
        EXPECT_NEAR(right, c.right * 1.12, Near);
        EXPECT_NEAR(bottom, c.bottom * 1.12, Near);
        EXPECT_NEAR(top, c.top * 1.12, Near);
    }
}

TEST(StressStrainPlot, TheSelectedSlopeStandsOutWithItsModulusAndSigma) {
    const model::MaterialRecord material =
        Material({{100, 10}, {50, 20}, {20, 25}}, {{100, 10}, {50, 20}});
    // Slope 2 is selected with both sides drawn: tension has three slopes and compression two,
    // five in all.
    const ui::Drawing plot = StressStrainPlot(material, true, 2);
    const std::vector<ui::Segment> slopes = Slopes(plot);
    ASSERT_EQ(slopes.size(), 5u);
    // A slope stands out when its ink or its width differs from another one's.
    auto differs = [](const ui::Segment& a, const ui::Segment& b) {
        return !(a.Ink == b.Ink) || a.Width != b.Width;
    };
    // Tension slopes 1 to 3, then compression 1 and 2: slope 2 of each stands out.
    EXPECT_TRUE(differs(slopes[1], slopes[0]) && differs(slopes[1], slopes[2]));
    EXPECT_TRUE(differs(slopes[4], slopes[3]));
    EXPECT_FALSE(differs(slopes[0], slopes[2]));

    // A dashed line from the end of the selected tension slope to the stress axis, there
    // labelled with its sigma.
    const auto dashed = std::find_if(
        plot.Segments.begin(), plot.Segments.end(),
        [](const ui::Segment& s) { return s.Style == ui::LineStyle::Dashed && s.To.Y > 0; });
    ASSERT_NE(dashed, plot.Segments.end());
    // The selected tension slope ends at 10/100 + 10/50 = 0.3, at a sigma of 20.
    EXPECT_NEAR(dashed->From.X, 0.3, Near);
    EXPECT_NEAR(dashed->From.Y, 20, Near);
    EXPECT_NEAR(dashed->To.X, 0, Near);
    EXPECT_NEAR(dashed->To.Y, 20, Near);
    const std::vector<std::string> texts = Texts(plot);
    // Each label appears twice, once for the selected tension slope and once for the selected
    // compression slope.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "E2"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "S2"), 2);

    // A selected slope the curve does not reach marks nothing.
    const ui::Drawing beyond = StressStrainPlot(material, false, 5);
    EXPECT_EQ(Texts(beyond), (std::vector<std::string>{"Sigma", "Epsilon"}));
    const std::vector<ui::Segment> plain = Slopes(beyond);
    EXPECT_FALSE(std::any_of(plain.begin(), plain.end(),
                             [&](const ui::Segment& s) { return differs(s, plain[0]); }));
}

}  // namespace
}  // namespace quillon::dialogs
