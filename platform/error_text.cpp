/*
 * Builds the error box's texts: the message with a closing full stop, and a title taken from the
 * program file's path. One template serves both character widths.
 */
#include "platform/error_text.h"

#include <type_traits>

namespace platform {

namespace {

template <class Char> Char LowerSingleByte(Char c) {
    // Going through the unsigned type keeps a signed char's high bytes from turning negative.
    const auto code = static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c));
    const bool asciiUpper = code >= 'A' && code <= 'Z';
    // The upper-case letters of the Latin-1 range, without the sign x (0xD7).
    const bool latinUpper = code >= 0xC0 && code <= 0xDE && code != 0xD7;
    return asciiUpper || latinUpper ? static_cast<Char>(code + 0x20) : c;
}

template <class Char> std::basic_string<Char> TitleOf(std::basic_string_view<Char> programFile) {
    std::size_t nameStart = 0;
    for (std::size_t at = 0; at < programFile.size(); ++at) {
        if (programFile[at] == static_cast<Char>('/') || programFile[at] == static_cast<Char>('\\'))
            nameStart = at + 1;
    }
    std::basic_string_view<Char> name = programFile.substr(nameStart);
    // Only the last separator counts, and the cut is at the first full stop after it, so
    // "a.b/Prog.tar.gz" gives "Prog".
    name = name.substr(0, name.find(static_cast<Char>('.')));
    std::basic_string<Char> title(name);
    for (std::size_t at = 1; at < title.size(); ++at)
        title[at] = LowerSingleByte(title[at]);
    return title;
}

} // namespace

std::string WithFullStop(std::string_view message) {
    std::string shown(message);
    // The byte is read unsigned, so a UTF-8 ending such as "é" also gets a full stop.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}

std::string ApplicationTitle(std::string_view programFile) {
    return TitleOf(programFile);
}

std::u16string ApplicationTitle(std::u16string_view programFile) {
    return TitleOf(programFile);
}

} // namespace platform
