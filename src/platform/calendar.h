// The wall clock and the local date.
#pragma once

#include "rules/date.h"

#include <chrono>

namespace quarvel {

class Calendar {
public:
    virtual ~Calendar() = default;

    /// Whole seconds since the epoch.
    virtual std::chrono::seconds now() const = 0;
    virtual rules::Date today() const = 0;
};

} // namespace quarvel
