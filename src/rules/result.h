// A value, or the reason why there is none.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace quarvel::rules {

/// What went wrong, in words for the console. Converts to any Result.
struct Error {
    std::string message;
};

/// Used like std::optional; `error()` says why it is empty.
template <typename T>
class [[nodiscard]] Result {
public:
    // NOLINTBEGIN(google-explicit-constructor): a function simply returns its value or its error.
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}
    // NOLINTEND(google-explicit-constructor)

    explicit operator bool() const { return value_.has_value(); }

    T& operator*() & { return *operator->(); }
    const T& operator*() const& { return *operator->(); }
    T operator*() && { return std::move(*operator->()); }

    T* operator->() {
        assert(value_);
        return &*value_;
    }
    const T* operator->() const {
        assert(value_);
        return &*value_;
    }

    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

    /// Empty while there is a value.
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

} // namespace quarvel::rules
