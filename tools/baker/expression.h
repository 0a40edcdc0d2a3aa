// The arithmetic that may stand inside a placeholder.
#pragma once

#include "template.h"

namespace quarvel::baker {

/// Evaluates numbers, variables, + - * / %, brackets and sin, cos (degrees), floor and random.
/// random(n) is a fixed fraction from 0 to 1 for each n, so a bake can be repeated exactly.
double evaluate(std::string_view expression, const Variables& variables);

} // namespace quarvel::baker
