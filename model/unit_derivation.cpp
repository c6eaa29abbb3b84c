#include "model/unit_derivation.h"

#include <string>
#include <string_view>

namespace quillon::model {

namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return CutToWidth(text, UnitTextWidth);
}

}  // namespace

std::string BasicUnitsLabel(const BasicUnitTexts& basic) {
    return std::string(WithoutTrailingBlanks(basic.Length)) + "; " +
           std::string(WithoutTrailingBlanks(basic.Area)) + "; " +
           std::string(WithoutTrailingBlanks(basic.Force));
}

DerivedUnitTexts DeriveUnits(const BasicUnitTexts& basic) {
    const std::string_view length = WithoutTrailingBlanks(basic.Length);
    const std::string_view area = WithoutTrailingBlanks(basic.Area);
    const std::string_view force = WithoutTrailingBlanks(basic.Force);
    DerivedUnitTexts derived;
    derived.Stress = Joined({force, "/", area});
    derived.ElasticityModulus = derived.Stress;
    derived.GravityAcceleration = Joined({length, "/", "sec2"});
    derived.MassDensity =
        Joined({"(", force, "/", WithoutTrailingBlanks(derived.GravityAcceleration), ")", "/ ", "(",
                length, "*", area, ")"});
    derived.LinearDeformation = "No Dimension";
    return derived;
}

}  // namespace quillon::model
