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

// The keys a user types to end a part.
bool IsPartSeparator(char c) {
    return c == ' ' || c == '-' || c == '/';
}

// Typing just filled the input position before `at`: when literals follow
// and another part comes after them, the cursor moves on by itself.
std::optional<AutomaticMove> MoveAfterFilling(const ParsedMask& mask, std::size_t at) {
    if (at >= mask.Length() || !mask.IsLiteral(at))
        return std::nullopt;
    const std::optional<std::size_t> nextPart = mask.NextEditable(at);
    if (!nextPart)
        return std::nullopt;
    return AutomaticMove{at, at, *nextPart};
}

// Whether a typed `c` belongs to `move`: the literal it has reached, or,
// before any was matched, a separator of the user's own ("-" or "/" where
// the literals are " - " or "/"), which goes on past the literal it names.
// `move` keeps what is left of it, nothing once every literal is matched.
bool AbsorbedByMove(const ParsedMask& mask, std::optional<AutomaticMove>& move, char c) {
    std::size_t matched = move->next;
    if (mask.LiteralAt(move->next) != c) {
        if (move->next != move->runStart || !IsPartSeparator(c))
            return false;
        const std::optional<std::size_t> named = LiteralAhead(mask, move->runStart, c);
        matched = named && *named < move->cursor ? *named : move->cursor - 1;
    }
    move->next = matched + 1;
    if (move->next == move->cursor)
        move.reset();
    return true;
}

} // namespace

Edit TypeMasked(const ParsedMask& mask, std::string_view shown, Selection selection,
                std::string_view typed, Typing typing) {
    std::optional<AutomaticMove> none;
    return TypeMasked(mask, shown, selection, typed, typing, none);
}

Edit TypeMasked(const ParsedMask& mask, std::string_view shown, Selection selection,
                std::string_view typed, Typing typing, std::optional<AutomaticMove>& pendingMove) {
    const std::optional<AutomaticMove> pending = pendingMove;
    Edit edit{false, std::string(shown), 0};
    edit.shown.resize(mask.Length(), mask.Blank());
    selection = Clamped(selection, mask.Length());
    BlankRange(mask, edit.shown, selection);

    const bool keys = typing == Typing::Keys;
    // The move counts only where it left the cursor.
    std::optional<AutomaticMove> move;
    if (keys && pending && selection.length == 0 && selection.start == pending->cursor &&
        pending->next < pending->cursor && pending->cursor < mask.Length())
        move = pending;

    std::size_t at = selection.start;
    for (const char c : typed) {
        if (move && AbsorbedByMove(mask, move, c)) {
            edit.accepted = true;
            continue;
        }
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
        // A character dropped below leaves the move waiting, as a refused key
        // would; one that is taken ends it.
        std::optional<AutomaticMove> after;
        if (mask.Accepts(*input, c)) {
            edit.shown[*input] = c;
            at = *input + 1;
            if (keys)
                after = MoveAfterFilling(mask, at);
            if (after)
                at = after->cursor;
        } else if (c == ' ' && keys) {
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
        move = after;
        edit.accepted = true;
    }
    if (!edit.accepted)
        return {false, std::string(shown), selection.start};
    edit.cursor = RestingPlace(mask, at);
    pendingMove = move;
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
