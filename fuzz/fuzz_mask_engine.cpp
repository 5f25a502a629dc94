// The mask engine under any mask of the mask language and any sequence of
// edits and writes: the shown text keeps the mask's length, no edit touches a
// literal place, and an operation reports a change exactly when the
// characters changed.
#include "platform/exceptions.h"
#include "platform/mask/mask_engine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform::mask;

namespace {

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Byte() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    std::string Text(std::size_t most) {
        std::string text;
        for (std::size_t n = Byte() % (most + 1); n > 0 && size > 0; --n)
            text += static_cast<char>(Byte());
        return text;
    }
};

// A mask built from the language's elements, so that most inputs are masks.
std::string MakeMask(Input& in) {
    static const char* const kElements[] = {"#", "9", "\\-", "\\/", " ", ".", ",", "I", "N", "-"};
    std::string mask;
    for (int n = in.Byte() % 20 + 1; n > 0; --n)
        mask += kElements[in.Byte() % 10];
    mask += (in.Byte() & 1) ? ";1;" : ";0;";
    mask += (in.Byte() & 1) ? '_' : ' ';
    return mask;
}

void Fail(int line) {
    std::fprintf(stderr, "mask engine check failed at line %d\n", line);
    std::abort();
}

#define Check(condition) ((condition) ? (void)0 : Fail(__LINE__))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    MaskEngine engine;
    std::string mask = MakeMask(in);
    try {
        engine.SetEditMask(mask);
    } catch (const platform::EMaskError&) {
        return 0; // a mask the language refuses: nothing to check
    }
    const ParsedMask& parsed = *engine.Mask();
    const std::size_t length = parsed.Length();
    std::string literals = engine.EditText();

    // Where the last edit left the cursor: keys typed there in turn reach a
    // separator right after a part they filled.
    std::size_t cursor = 0;
    while (in.size > 0) {
        const std::string before = engine.EditText();
        const std::size_t start = in.Byte() % (length + 1);
        const std::size_t span = in.Byte() % (length + 1 - start);
        const Selection selection{start, span};
        bool changed = false;
        bool wroteEditText = false;
        bool wroteText = false;
        Outcome outcome;
        try {
            switch (in.Byte() % 11) {
            case 0:
                outcome = engine.Type(selection, in.Text(20));
                changed = outcome.changed;
                break;
            case 1:
                outcome = engine.EraseBackward(selection);
                changed = outcome.changed;
                break;
            case 2:
                outcome = engine.EraseForward(selection);
                changed = outcome.changed;
                break;
            case 3:
                outcome = engine.Undo();
                changed = outcome.changed;
                break;
            case 4:
                outcome = engine.Redo();
                changed = outcome.changed;
                break;
            case 5:
                changed = engine.SetText(in.Text(30));
                wroteText = true;
                break;
            case 6:
                changed = engine.SetEditText(in.Text(30));
                wroteEditText = true;
                break;
            case 7: {
                static const char kKeys[] = {'0', '1', '9', ' ', '-', '/', '.', '+', '_', 'x'};
                outcome = engine.Type({cursor, 0}, std::string(1, kKeys[in.Byte() % 10]));
                changed = outcome.changed;
                break;
            }
            case 8:
                engine.CursorMoved();
                cursor = start;
                break;
            case 9:
                outcome = engine.Type(selection, in.Text(20), Typing::Pasted);
                changed = outcome.changed;
                break;
            default:
                changed = engine.SetEditMask(engine.EditMask()); // the same mask: nothing
                Check(!changed);
                break;
            }
        } catch (const platform::EMaskError&) {
            Check(engine.EditText() == before); // a refused write changes nothing
            continue;
        }
        const std::string& shown = engine.EditText();
        Check(shown.size() == length);
        Check(changed == (shown != before));
        if (outcome.accepted) {
            Check(outcome.selection.start <= length);
            cursor = outcome.selection.start;
        }
        // EditText shows what was written, literal places included; from then
        // on edits keep those characters where they are.
        for (std::size_t i = 0; i < length; ++i) {
            if (!parsed.IsLiteral(i))
                continue;
            if (wroteEditText)
                literals[i] = shown[i];
            if (wroteText) // a placed text has every literal of the mask in its place
                literals[i] = parsed.LiteralAt(i);
            Check(shown[i] == literals[i]);
        }
        Check(engine.Text().size() == (parsed.LiteralsInText() ? length : engine.Text().size()));
    }
    return 0;
}
