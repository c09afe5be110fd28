#pragma once
// How a parameter column is classed by its name: the class picks the lapse
// rate that corrects the column for altitude, and precipitation-type columns
// never get a negative interpolated estimate. Case-sensitive.

#include <string_view>

namespace kes {

// Begins with "T", "(T)", "MT" or "(t)", or ends with "(T)" or "(t)".
bool IsTemperatureParameter(std::string_view name);

// Begins with "P", "(P)", "MP" or "(p)", or ends with "(P)" or "(p)".
bool IsPrecipitationParameter(std::string_view name);

}  // namespace kes
