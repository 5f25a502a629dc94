// The mask engine under any mask of the mask language and any sequence of
// edits and writes: the shown text keeps the mask's length, literals never
// move, and an operation reports a change exactly when the characters changed.
#include "platform/mask/mask_engine.h"
#include "platform/mask/mask_error.h"

#include <cstdint>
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

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    MaskEngine engine;
    std::string mask = MakeMask(in);
    try {
        engine.SetEditMask(mask);
    } catch (const EMaskError&) {
        return 0; // a mask the language refuses: nothing to check
    }
    const ParsedMask& parsed = *engine.Mask();
    const std::size_t length = parsed.Length();
    std::string literals;
    for (std::size_t i = 0; i < length; ++i)
        literals += parsed.IsLiteral(i) ? parsed.LiteralAt(i) : '\0';

    while (in.size > 0) {
        const std::string before = engine.EditText();
        const std::size_t start = in.Byte() % (length + 1);
        const std::size_t span = in.Byte() % (length + 1 - start);
        const Selection selection{start, span};
        bool changed = false;
        try {
            switch (in.Byte() % 8) {
            case 0:
                changed = engine.Type(selection, in.Text(20)).changed;
                break;
            case 1:
                changed = engine.EraseBackward(selection).changed;
                break;
            case 2:
                changed = engine.EraseForward(selection).changed;
                break;
            case 3:
                changed = engine.Undo().changed;
                break;
            case 4:
                changed = engine.Redo().changed;
                break;
            case 5:
                changed = engine.SetText(in.Text(30));
                break;
            case 6:
                changed = engine.SetEditText(in.Text(30));
                break;
            default:
                changed = engine.SetEditMask(engine.EditMask()); // the same mask: nothing
                Check(!changed);
                break;
            }
        } catch (const EMaskError&) {
            Check(engine.EditText() == before); // a refused write changes nothing
            continue;
        }
        const std::string& shown = engine.EditText();
        Check(shown.size() == length);
        Check(changed == (shown != before));
        for (std::size_t i = 0; i < length; ++i)
            if (literals[i] != '\0')
                Check(shown[i] == literals[i]);
        Check(engine.Text().size() == (parsed.LiteralsInText() ? length : engine.Text().size()));
    }
    return 0;
}
