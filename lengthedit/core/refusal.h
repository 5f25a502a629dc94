// A reader's answer that is either a value or the message of its refusal,
// so that an ordinary refusal needs no exception.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace lengthedit {

/// Why a text or a length was refused, in the words the user sees.
struct Refusal {
    std::string Message; ///< the message of the refusal
};

/// A value of type T, or the Refusal that stands in its place.
template <typename T> class Result {
public:
    /// The answer `value`.
    Result(T value) : FAnswer(std::in_place_index<0>, std::move(value)) {}
    /// The answer `refused`.
    Result(Refusal refused) : FAnswer(std::in_place_index<1>, std::move(refused)) {}

    /// True when there is a value.
    explicit operator bool() const { return FAnswer.index() == 0; }
    /// The value; only when there is one.
    ///@{
    const T& operator*() const { return *std::get_if<0>(&FAnswer); }
    const T* operator->() const { return std::get_if<0>(&FAnswer); }
    ///@}
    /// Empty when there is a value.
    const std::string& RefusalMessage() const {
        static const std::string kNone;
        const Refusal* refused = std::get_if<1>(&FAnswer);
        return refused != nullptr ? refused->Message : kNone;
    }

private:
    /// A value holds no message, so that a reading that succeeds builds no
    /// string at all.
    std::variant<T, Refusal> FAnswer;
};

} // namespace lengthedit
