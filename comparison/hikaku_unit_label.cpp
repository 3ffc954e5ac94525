/*
 * With nothing in mg-TEQ, including no input at all, the label is "(kg)".
 */
#include "comparison/hikaku_unit_label.h"

std::string HikakuUnitLabel(bool anyKilograms, bool anyTeq) {
  if (!anyTeq) {
    return "(kg)";
  }
  return anyKilograms ? "(kg(ダイオキシン類はmg-TEQ))" : "(mg-TEQ)";
}
