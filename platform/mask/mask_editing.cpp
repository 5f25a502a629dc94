#include "platform/mask/mask_editing.h"

#include "platform/mask/mask_text.h"

#include <algorithm>
#include <optional>

namespace platform::mask {

namespace {

Selection Clamped(Selection selection, std::size_t size) {
    selection.start = std::min(selection.start, size);
    selection.length = std::min(selection.length, size - selection.start);
    return selection;
}

void BlankRange(const ParsedMask& mask, std::string& shown, Selection range) {
    for (std::size_t at = range.start; at < range.start + range.length; ++at) {
        if (!mask.IsLiteral(at))
            shown[at] = mask.Blank();
    }
}

std::optional<std::size_t> LiteralAhead(const ParsedMask& mask, std::size_t from, char c) {
    for (std::size_t at = from; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at) && mask.LiteralAt(at) == c)
            return at;
    }
    return std::nullopt;
}

// Where the field after the one holding `from` begins: past the next run of
// literals; nothing when no literal follows.
std::optional<std::size_t> NextFieldStart(const ParsedMask& mask, std::size_t from) {
    std::size_t at = from;
    while (at < mask.Length() && !mask.IsLiteral(at))
        ++at;
    if (at == mask.Length())
        return std::nullopt;
    while (at < mask.Length() && mask.IsLiteral(at))
        ++at;
    return at;
}

// The cursor rests on the next input position, or at the end.
std::size_t RestingPlace(const ParsedMask& mask, std::size_t from) {
    return mask.NextEditable(from).value_or(mask.Length());
}

} // namespace

Edit TypeMasked(const ParsedMask& mask, std::string_view shown, Selection selection,
                std::string_view typed, Typing typing) {
    Edit edit{false, std::string(shown), 0};
    edit.shown.resize(mask.Length(), mask.Blank());
    selection = Clamped(selection, mask.Length());
    BlankRange(mask, edit.shown, selection);

    std::size_t at = selection.start;
    for (const char c : typed) {
        if (at >= mask.Length())
            break;
        if (mask.IsLiteral(at) && mask.LiteralAt(at) == c) {
            ++at;
            edit.accepted = true;
            continue;
        }
        const std::optional<std::size_t> input = mask.NextEditable(at);
        if (!input)
            break;
        if (mask.Accepts(*input, c)) {
            edit.shown[*input] = c;
            at = *input + 1;
        } else if (c == ' ' && typing == Typing::Keys) {
            // A space where none can stand ends the field, as a typed
            // separator does: "5 6 1/2" fills feet, inches and fraction.
            const std::optional<std::size_t> next = NextFieldStart(mask, *input);
            if (!next)
                continue;
            at = *next;
        } else if (IsEmptyCharacter(c, mask.Blank())) {
            edit.shown[*input] = mask.Blank();
            at = *input + 1;
        } else if (const std::optional<std::size_t> literal = LiteralAhead(mask, at, c)) {
            at = *literal + 1;
        } else {
            continue;
        }
        edit.accepted = true;
    }
    if (!edit.accepted)
        return {false, std::string(shown), selection.start};
    edit.cursor = RestingPlace(mask, at);
    return edit;
}

Edit EraseMasked(const ParsedMask& mask, std::string_view shown, Selection selection, Erase erase) {
    Edit edit{true, std::string(shown), 0};
    edit.shown.resize(mask.Length(), mask.Blank());
    selection = Clamped(selection, mask.Length());
    if (selection.length > 0) {
        BlankRange(mask, edit.shown, selection);
        edit.cursor = selection.start;
        return edit;
    }
    const std::optional<std::size_t> target = erase == Erase::Backward
                                                  ? mask.PreviousEditable(selection.start)
                                                  : mask.NextEditable(selection.start);
    if (!target)
        return {false, std::string(shown), selection.start};
    edit.shown[*target] = mask.Blank();
    // Delete moves on past what it blanked, so that repeated presses empty a
    // field from left to right as they would in a plain edit.
    edit.cursor = erase == Erase::Backward ? *target : RestingPlace(mask, *target + 1);
    return edit;
}

Edit TypePlain(std::string_view shown, Selection selection, std::string_view typed,
               std::size_t maxLength) {
    selection = Clamped(selection, shown.size());
    std::string result(shown);
    result.erase(selection.start, selection.length);
    std::size_t room = typed.size();
    if (maxLength > 0)
        room = maxLength > result.size() ? std::min(room, maxLength - result.size()) : 0;
    if (room == 0)
        return {false, std::string(shown), selection.start};
    result.insert(selection.start, typed.substr(0, room));
    return {true, result, selection.start + room};
}

Edit ErasePlain(std::string_view shown, Selection selection, Erase erase) {
    selection = Clamped(selection, shown.size());
    if (selection.length == 0) {
        if (erase == Erase::Backward) {
            if (selection.start == 0)
                return {false, std::string(shown), 0};
            selection = {selection.start - 1, 1};
        } else {
            if (selection.start == shown.size())
                return {false, std::string(shown), selection.start};
            selection.length = 1;
        }
    }
    std::string result(shown);
    result.erase(selection.start, selection.length);
    return {true, result, selection.start};
}

} // namespace platform::mask
