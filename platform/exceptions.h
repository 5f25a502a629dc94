// Exception classes in the style of the desktop class library the control is
// modelled on: every exception carries its finished, user-facing message.
#pragma once

#include "platform/platform_export.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

/// One argument of a formatted message: "%d" takes an integer, "%s" a text or
/// a single character.
using FormatArg = std::variant<long long, std::string>;

/// Expands "%d" and "%s" from `args` in order; "%%" is a literal "%". A
/// directive whose argument is missing or of the other kind is written as is.
LENGTHEDIT_PLATFORM_EXPORT std::string FormatMessage(const std::string& format,
                                                     std::initializer_list<FormatArg> args);

/// Base of the exceptions: an exception with its message.
class LENGTHEDIT_PLATFORM_EXPORT Exception : public std::exception {
public:
    /// An exception with `message`.
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    /// The formatted constructor: `format` with "%d"/"%s" directives.
    Exception(const std::string& format, std::initializer_list<FormatArg> args)
        : FMessage(FormatMessage(format, args)) {}

    /// The message, as the user sees it.
    ///@{
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }
    ///@}

private:
    std::string FMessage;
};

/// A text that does not read as a number.
class LENGTHEDIT_PLATFORM_EXPORT EConvertError : public Exception {
public:
    /// Exception's constructors.
    using Exception::Exception;
};

/// Base of the floating-point faults.
class LENGTHEDIT_PLATFORM_EXPORT EMathError : public Exception {
public:
    /// Exception's constructors.
    using Exception::Exception;
};

/// A result beyond the largest double.
class LENGTHEDIT_PLATFORM_EXPORT EOverflow : public EMathError {
public:
    /// With the message "Floating point overflow".
    EOverflow() : EMathError("Floating point overflow") {}
};

/// A division by zero.
class LENGTHEDIT_PLATFORM_EXPORT EZeroDivide : public EMathError {
public:
    /// With the message "Floating point division by zero".
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

/// An operation without a result (not a number).
class LENGTHEDIT_PLATFORM_EXPORT EInvalidOp : public EMathError {
public:
    /// With the message "Invalid floating point operation".
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

/// An edit mask that cannot be read, or a text that a masked edit cannot
/// hold. Thrown by the masked edit's writers (TMaskEdit::SetEditMask and
/// the others) to the program, so it sits here with the other exceptions
/// rather than with the engine, whose headers are not installed.
class LENGTHEDIT_PLATFORM_EXPORT EMaskError : public Exception {
public:
    /// Exception's constructors.
    using Exception::Exception;
};

/// The silent exception: it unwinds a handler but is never shown to the user.
class LENGTHEDIT_PLATFORM_EXPORT EAbort : public Exception {
public:
    /// With the message "Operation aborted".
    EAbort() : Exception(std::string("Operation aborted")) {}
    /// Exception's constructors.
    using Exception::Exception;
};

} // namespace platform
