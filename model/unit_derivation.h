#pragma once

#include <string>

#include "model/problem_store.h"

namespace quillon::model {

// The units of stress, elasticity modulus, gravity acceleration, mass density and linear
// deformation built from the basic length, area and force units (each taken without trailing
// blanks, each result cut to the width of a unit text): with m, m2 and kN, kN/m2, kN/m2, m/sec2,
// (kN/m/sec2)/ (m*m2) and "No Dimension".
DerivedUnitTexts DeriveUnits(const BasicUnitTexts& basic);

// The basic units on one line, as the main dialog sums them up: "m; m2; kN" (each without
// trailing blanks, the whole cut to 100 characters).
std::string BasicUnitsSummary(const BasicUnitTexts& basic);

}  // namespace quillon::model
