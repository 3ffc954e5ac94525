#pragma once
// The unit label of a comparison result from the units of what went into it.
#include <string>

// "(kg)" when nothing in mg-TEQ went in, "(mg-TEQ)" when only mg-TEQ did, and
// "(kg(ダイオキシン類はmg-TEQ))" when both did.
std::string HikakuUnitLabel(bool anyKilograms, bool anyTeq);
