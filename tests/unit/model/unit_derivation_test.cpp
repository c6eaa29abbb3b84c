/*
 * Checks the unit texts derived from three basic unit texts, whose first is Length, and the
 * one-line summary of those texts. Derived texts join the basic ones around fixed operators and
 * /sec2, drop trailing blanks, and are cut at whole UTF-8 characters when too long.
 */
#include "model/unit_derivation.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::model {
namespace {

TEST(DeriveUnits, BuildsEachDerivedUnitFromTheBasicOnes) {
    struct Case {
        BasicUnitTexts Basic;
        const char* Stress;
        const char* Gravity;
        const char* MassDensity;
    };
    // From m, m2 and kN: stress is the third text over the second, gravity is the first over sec2,
    // and mass density is (third/first/sec2)/ (first*second). Empty texts leave only these
    // operators.
    const Case cases[] = {
        {{"m", "m2", "kN"}, "kN/m2", "m/sec2", "(kN/m/sec2)/ (m*m2)"},
        {{"ft  ", "cm2 ", "daN "}, "daN/cm2", "ft/sec2", "(daN/ft/sec2)/ (ft*cm2)"},
        {{"", "", ""}, "/", "/sec2", "(//sec2)/ (*)"},
        {{"?", "?", "?"}, "?/?", "?/sec2", "(?/?/sec2)/ (?*?)"},
        // Each result keeps to the width of a unit text, in whole characters.
        {{"ăăăăăăăăăăăăăăăăăăăă", "m2", "ţţţţţţţţţţţţţţţţţţţţ"},
         "ţţţţţţţţţţţţţţţţţţţţ/m2",
         "ăăăăăăăăăăăăăăăăăăăă/sec2",
         "(ţţţţţţţţţţţţţţţţţţţţ/ăăăăăăăăăăăăăăăăăăăă"},
    };
    // In the long case each of the twenty letters takes two bytes, and mass density stops after 42
    // characters: the bracket, twenty letters, the slash and twenty more.
    for (const Case& c : cases) {
        const DerivedUnitTexts derived = DeriveUnits(c.Basic);
        EXPECT_EQ(derived.Stress, c.Stress) << c.Basic.Length;
        // The elasticity modulus always has the stress text, and linear deformation has a fixed
        // text whatever the inputs.
        EXPECT_EQ(derived.ElasticityModulus, c.Stress) << c.Basic.Length;
        EXPECT_EQ(derived.GravityAcceleration, c.Gravity) << c.Basic.Length;
        EXPECT_EQ(derived.MassDensity, c.MassDensity) << c.Basic.Length;
        EXPECT_EQ(derived.LinearDeformation, "No Dimension") << c.Basic.Length;
    }
}

TEST(BasicUnitsSummary, JoinsTheBasicUnitsWithinOneHundredCharacters) {
    // The texts are joined with "; ", dropping trailing blanks but keeping leading ones. In the
    // last case, 42 + 2 + 42 + 2 characters leave room for 12 of the twenty two-byte letters
    // within 100.
    const std::string longest(42, 'x');
    struct Case {
        BasicUnitTexts Basic;
        std::string Summary;
    };
    const Case cases[] = {
        {{"m", "m2", "kN"}, "m; m2; kN"},
        {{"?", "?", "?"}, "?; ?; ?"},
        {{"ft   ", " cm2", ""}, "ft;  cm2; "},
        // Three full unit texts are longer than the line: it ends at a whole character.
        {{longest, longest, "ţţţţţţţţţţţţţţţţţţţţ"}, longest + "; " + longest + "; ţţţţţţţţţţţţ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BasicUnitsSummary(c.Basic), c.Summary) << c.Basic.Length;
    }
}

}  // namespace
}  // namespace quillon::model
