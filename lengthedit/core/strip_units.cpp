#include "lengthedit/core/strip_units.h"

#include "lengthedit/core/remove_all.h"

namespace lengthedit {
namespace {

// Blanks and control characters; bytes above 127 are letters, not space.
bool IsOuterSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string_view TrimOuterSpace(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsOuterSpace(text[begin]))
        ++begin;
    while (end > begin && IsOuterSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::size_t StripUnitsInto(std::string_view text, char* out) {
    // Blanks go first, so that "F T" becomes a unit word; deleting a single
    // character everywhere is a plain filter. The unit words are only looked
    // for when their last letter is there at all.
    std::size_t size = 0;
    bool has_t = false;
    bool has_n = false;
    for (const char c : TrimOuterSpace(text)) {
        if (c == ' ')
            continue;
        out[size++] = c;
        has_t = has_t || c == 'T';
        has_n = has_n || c == 'N';
    }
    // "FT" before "IN", so that "IFTN" leaves an "IN" to remove.
    if (has_t)
        size = RemoveAllInPlace(out, size, "FT");
    if (has_n)
        size = RemoveAllInPlace(out, size, "IN");
    return size;
}

std::string StripUnits(std::string_view text) {
    std::string result(text.size(), '\0');
    result.resize(StripUnitsInto(text, result.data()));
    return result;
}

} // namespace lengthedit
