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
    Result(T Value) : FValue(std::move(Value)) {}
    Result(Refusal Refused) : FRefusal(std::move(Refused)) {}

    explicit operator bool() const { return FValue.has_value(); }
    const T& operator*() const { return *FValue; }
    const T* operator->() const { return &*FValue; }
    // Empty when there is a value.
    const std::string& RefusalMessage() const { return FRefusal.Message; }

private:
    std::optional<T> FValue;
    Refusal FRefusal;
};

} // namespace lengthedit
