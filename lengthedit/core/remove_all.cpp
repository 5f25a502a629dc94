#include "lengthedit/core/remove_all.h"

#include <cstring>

namespace lengthedit {

std::size_t RemoveAllInPlace(char* text, std::size_t size, std::string_view pattern) {
    const std::size_t width = pattern.size();
    if (width == 0)
        return size;
    // The kept prefix never holds the pattern, so an occurrence that appears
    // at its end is the leftmost one of the whole text: deleting it there is
    // the same as searching again from the start, without the quadratic cost.
    const char last = pattern.back();
    // Every occurrence ends in the pattern's last character: the text before
    // the first one stays as it is.
    const void* first = size == 0 ? nullptr : std::memchr(text, last, size);
    if (first == nullptr)
        return size;
    std::size_t kept = static_cast<std::size_t>(static_cast<const char*>(first) - text);
    for (std::size_t i = kept; i < size; ++i) {
        const char c = text[i];
        text[kept++] = c;
        // The cheap test first: most characters do not end the pattern.
        if (c == last && kept >= width &&
            std::memcmp(text + kept - width, pattern.data(), width - 1) == 0)
            kept -= width;
    }
    return kept;
}

std::string RemoveAll(std::string_view text, std::string_view pattern) {
    std::string result(text);
    result.resize(RemoveAllInPlace(result.data(), result.size(), pattern));
    return result;
}

} // namespace lengthedit
