// The four ways in which something can be pushed.
#pragma once

namespace quarvel::rules {

enum class Direction { left, right, up, down };

} // namespace quarvel::rules
