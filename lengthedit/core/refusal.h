// A reader's answer that is either a value or the message of its refusal,
// so that an ordinary refusal needs no exception.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lengthedit {

// Why a text or a length was refused, in the words the user sees.
struct Refusal {
    std::string Message;
};

template <typename T> class Result {
public:
    Result(T Value) : value_(std::move(Value)) {}
    Result(Refusal Refused) : refusal_(std::move(Refused)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // Empty when there is a value.
    const std::string& RefusalMessage() const { return refusal_.Message; }

private:
    std::optional<T> value_;
    Refusal refusal_;
};

} // namespace lengthedit
