/*
 * Classifies a parameter column by its name's beginning or end. The two tests are independent, so
 * a name such as "T(P)" counts as both kinds.
 */
#include "model/parameter_kinds.h"

namespace kes {

bool IsTemperatureParameter(std::string_view name) {
  return name.starts_with("T") || name.starts_with("(T)") || name.starts_with("MT") ||
         name.starts_with("(t)") || name.ends_with("(T)") || name.ends_with("(t)");
}

bool IsPrecipitationParameter(std::string_view name) {
  return name.starts_with("P") || name.starts_with("(P)") || name.starts_with("MP") ||
         name.starts_with("(p)") || name.ends_with("(P)") || name.ends_with("(p)");
}

}  // namespace kes
