// What the box showing an escaped error says: its caption, the application
// title, and its text, the error's message.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The message as shown: a full stop is added when the message is not empty
// and its last character's code is above that of "." (so after a letter, a
// digit, "/", ":" or "?", not after ".", a space or "!" to "-").
std::string WithFullStop(std::string_view message);

// The default application title: the program file's name without its
// folder ("/" or "\"), cut at its first full stop, every character after the
// first in lower case ("C:\APPS\SAMPLE.EXE" gives "Sample"). One overload
// for single-byte texts, one for UTF-16 names; both lower only the letters
// of the single-byte range and leave every other character as it is.
std::string ApplicationTitle(std::string_view programFile);
std::u16string ApplicationTitle(std::u16string_view programFile);

} // namespace platform
