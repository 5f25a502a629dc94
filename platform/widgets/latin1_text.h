// The system's texts are single-byte (Latin-1); these convert them to and
// from Qt's strings without ever replacing a character silently.
#pragma once

#include <QString>

#include <string>

namespace platform::widgets {

inline QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Throws EMaskError when `text` holds a character beyond Latin-1; `what`
// names the text in the message ("The edit mask", "The text").
std::string ToLatin1(const QString& text, const char* what);

// The characters of `typed` that can be typed into a field: printable
// Latin-1 ones. Others (controls, line breaks, characters beyond Latin-1)
// are left out.
std::string TypableLatin1(const QString& typed);

} // namespace platform::widgets
