/*
 * Expands "%d" and "%s" for exception messages, taking the arguments in order and copying whatever
 * it cannot match.
 */
#include "platform/exceptions.h"

namespace platform {

std::string FormatMessage(const std::string& format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A lone "%" at the end is copied as it is.
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char directive = format[i + 1];
        if (directive == '%') {
            out += '%';
            ++i;
            continue;
        }
        if ((directive == 'd' || directive == 's') && next != args.end()) {
            if (directive == 'd' && std::holds_alternative<long long>(*next)) {
                out += std::to_string(std::get<long long>(*next));
                ++next;
                ++i;
                continue;
            }
            if (directive == 's' && std::holds_alternative<std::string>(*next)) {
                out += std::get<std::string>(*next);
                ++next;
                ++i;
                continue;
            }
        }
        // A mismatch writes "%" now and the directive letter on the next pass, without using up
        // the argument: "%d %s" with the single text "x" gives "%d x".
        out += c;
    }
    return out;
}

} // namespace platform
