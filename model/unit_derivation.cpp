/*
 * Builds the derived unit texts and a one-line summary from the basic length, area and force
 * texts. Each piece loses its trailing blanks, the pieces are joined in order, and the whole is
 * cut to a width in whole characters.
 */
#include "model/unit_derivation.h"

#include <string>
#include <string_view>

namespace quillon::model {

namespace {

constexpr int SummaryWidth = 100;

// Only blanks are dropped, not tabs; an empty or all-blank text gives an empty view.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string Joined(std::initializer_list<std::string_view> parts, int width = UnitTextWidth) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return CutToWidth(text, width);
}

}  // namespace

DerivedUnitTexts DeriveUnits(const BasicUnitTexts& basic) {
    const std::string_view length = WithoutTrailingBlanks(basic.Length);
    const std::string_view area = WithoutTrailingBlanks(basic.Area);
    const std::string_view force = WithoutTrailingBlanks(basic.Force);
    DerivedUnitTexts derived;
    derived.Stress = Joined({force, "/", area});
    derived.ElasticityModulus = derived.Stress;
    derived.GravityAcceleration = Joined({length, "/", "sec2"});
    // Built after GravityAcceleration, whose already cut text it embeds: m, m2 and kN give
    // (kN/m/sec2)/ (m*m2).
    derived.MassDensity =
        Joined({"(", force, "/", WithoutTrailingBlanks(derived.GravityAcceleration), ")", "/ ", "(",
                length, "*", area, ")"});
    derived.LinearDeformation = "No Dimension";
    return derived;
}

std::string BasicUnitsSummary(const BasicUnitTexts& basic) {
    return Joined({WithoutTrailingBlanks(basic.Length), "; ", WithoutTrailingBlanks(basic.Area),
                   "; ", WithoutTrailingBlanks(basic.Force)},
                  SummaryWidth);
}

}  // namespace quillon::model
