#include "lengthedit/field/typed_entry.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/paste_reading.h"
#include "lengthedit/written/length_marks.h"
#include "platform/mask/mask_text.h"

#include <vector>

namespace lengthedit {

const char* const kTypedDecimalWithoutMarkMessage =
    "Mark a decimal with its unit: 66.5\" for inches, 5.5' for feet";
const char* const kTypedEntryNotALengthMessage =
    "Not a length: type feet, inches and a fraction (5 6 1/2) or a length with its marks "
    "(5' 6 1/2\")";

namespace {

using platform::mask::ParsedMask;

// Not a length in a decimal mode: the message names what that mode takes.
const char* const kTypedNumberNotALengthMessage =
    "Not a length: type a number (66.5) or a length with its marks (5' 6 1/2\")";

// A run of input positions between literals: one part of the template.
struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
};

std::vector<Run> RunsOf(const ParsedMask& mask) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at))
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != at)
            runs.push_back({at, 0});
        ++runs.back().length;
    }
    return runs;
}

enum class Layout { FeetAndInches, InchesAndFraction, Decimal };

Layout LayoutOf(const FieldFormat& format) {
    if (ShowsFeetAndInches(format))
        return Layout::FeetAndInches;
    if (ShowsInchesAndFraction(format))
        return Layout::InchesAndFraction;
    return Layout::Decimal;
}

// One number as typed: whole digits, decimals after a point, a fraction.
struct Number {
    std::string whole;
    bool point = false;
    std::string decimals;
    bool fraction = false;
    std::string numerator;
    std::string denominator;
    // The next digit starts another number: a separator, a mark, or its part
    // filled up.
    bool closed = false;
    // Its part filled up with no separator after it: a mark that follows may
    // still join it to the digits typed after it ("12345\"").
    bool filled = false;

    bool Plain() const { return !point && !fraction; }
    bool Complete() const {
        if (fraction)
            return !denominator.empty();
        return !whole.empty() || !decimals.empty();
    }
};

// What the character before the next one was.
enum class Last {
    Nothing,
    Sign,
    Digit,
    Point,
    Separator,
    Slash,
    FootMark,
    Apostrophe,   // one "'" that made the number before it feet; a second makes it inches
    HalfInchMark, // one "'" after the inches, waiting for the second
    InchMark,
    Letter,
    Vulgar,
    FullStop,
};

struct Reading {
    bool negative = false;
    std::optional<Number> feet;
    std::vector<Number> pending; // since the feet, or from the start
    bool inches = false;         // pending[0] was marked as inches
    bool metric = false;
    bool inDenominator = false;
    // Only digits, separators, "/" and a sign (and in a decimal mode its
    // point): the template's own way of typing, which it reads itself.
    bool templateForm = true;
    bool wordMarked = false;
    std::string word;
    Last last = Last::Nothing;
};

struct Context {
    Layout layout;
    std::vector<Run> runs;
    char32_t separator;
};

// The unit word `word` is, all of it typed; nothing when it is none.
const UnitWord* UnitOf(const std::string& word) {
    for (const UnitWord& unit : kUnitWords) {
        if (word == unit.Word)
            return &unit;
    }
    return nullptr;
}

bool IsUnitPrefix(const std::string& word) {
    for (const UnitWord& unit : kUnitWords) {
        if (unit.Word.substr(0, word.size()) == word)
            return true;
    }
    return false;
}

bool IsUnit(const std::string& word) {
    return UnitOf(word) != nullptr;
}

// "ft" or "in", which a full stop may follow.
bool IsAbbreviation(const std::string& word) {
    const UnitWord* unit = UnitOf(word);
    return unit != nullptr && unit->Abbreviation;
}

// The code points of a UTF-8 text; nothing when it is not UTF-8.
std::optional<std::u32string> CodePoints(std::string_view utf8) {
    std::u32string points;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = Utf8CharacterLength(utf8.substr(at));
        if (length == 0)
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(utf8[at]);
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        points += point;
        at += length;
    }
    return points;
}

// The plain character a typographic one of written lengths stands for
// (kTypographicMarks, as the paste reader reads them), or `c` itself.
char32_t PlainOf(char32_t c) {
    for (const TypographicMark& mark : kTypographicMarks) {
        const std::optional<std::u32string> points = CodePoints(mark.Utf8);
        if (points && points->size() == 1 && (*points)[0] == c)
            return static_cast<unsigned char>(mark.Plain);
    }
    return c;
}

bool IsBlank(char32_t c) {
    return PlainOf(c) == U' ';
}

// The minus sign stands only before everything, as the sign.
bool IsDash(char32_t c) {
    return c != U'\u2212' && PlainOf(c) == U'-';
}

bool IsFootMark(char32_t c) {
    return PlainOf(c) == U'\'';
}

bool IsInchMark(char32_t c) {
    return PlainOf(c) == U'"';
}

bool IsSlash(char32_t c) {
    return PlainOf(c) == U'/';
}

// The numerator and denominator digits of a vulgar fraction, in lowest terms.
std::optional<std::pair<char, char>> VulgarDigits(char32_t c) {
    for (const lengthedit::VulgarFraction& fraction : kVulgarFractions) {
        const std::optional<std::u32string> points = CodePoints(fraction.Utf8);
        if (!points || points->size() != 1 || (*points)[0] != c)
            continue;
        int numerator = static_cast<int>(fraction.Value * 8);
        int denominator = 8;
        while (numerator % 2 == 0) {
            numerator /= 2;
            denominator /= 2;
        }
        return std::pair{static_cast<char>('0' + numerator), static_cast<char>('0' + denominator)};
    }
    return std::nullopt;
}

// The part of the template the pending number `index` goes into.
std::size_t PartOf(const Reading& r, const Context& context, std::size_t index) {
    return context.layout == Layout::FeetAndInches && r.feet ? index + 1 : index;
}

// How many digits the part of pending number `index` holds; 0 for none.
std::size_t DigitsOf(const Reading& r, const Context& context, std::size_t index) {
    if (context.layout == Layout::Decimal)
        return index < 2 ? context.runs[0].length - (r.negative ? 1 : 0) : 0;
    const std::size_t part = PartOf(r, context, index);
    if (part >= context.runs.size())
        return 0;
    return context.runs[part].length - (part == 0 && r.negative ? 1 : 0);
}

// Most numbers that may wait for their meaning at once.
std::size_t MostPending(const Reading& r, const Context& context) {
    if (context.layout == Layout::Decimal)
        return 2;
    return context.runs.size() - (PartOf(r, context, 0));
}

// Digits typed without a break that filled one part and went on into the
// next are one number once a mark says what they count.
void JoinFilledDigits(Reading& r) {
    while (r.pending.size() > 1) {
        const Number& before = r.pending[r.pending.size() - 2];
        const Number& after = r.pending.back();
        if (!before.filled || !before.Plain() || after.fraction)
            return;
        Number joined = after;
        joined.whole = before.whole + after.whole;
        r.pending.pop_back();
        r.pending.back() = joined;
    }
}

bool MarkFeet(Reading& r) {
    JoinFilledDigits(r);
    if (r.feet || r.inches || r.metric || r.pending.size() != 1 || !r.pending[0].Complete())
        return false;
    r.feet = r.pending[0];
    r.pending.clear();
    r.inDenominator = false;
    r.templateForm = false;
    return true;
}

bool MarkInches(Reading& r) {
    JoinFilledDigits(r);
    if (r.inches || r.metric || r.pending.size() != 1 || !r.pending[0].Complete())
        return false;
    r.inches = true;
    r.pending[0].closed = true;
    r.inDenominator = false;
    r.templateForm = false;
    return true;
}

bool MarkMetric(Reading& r) {
    if (r.feet || !MarkInches(r))
        return false;
    r.metric = true;
    return true;
}

// A whole number typed before a fraction becomes the whole of it, as in
// "6 1/2" or "5 \u00BD".
void JoinWholeBefore(Reading& r, Number& fraction) {
    if (!r.pending.empty() && r.pending.back().Plain() && !r.pending.back().whole.empty()) {
        fraction.whole = r.pending.back().whole;
        r.pending.pop_back();
    }
}

// Ends the unit word being typed; false when it is no unit yet.
bool EndWord(Reading& r) {
    if (r.last != Last::Letter)
        return true;
    if (!IsUnit(r.word))
        return false;
    r.word.clear();
    r.wordMarked = false;
    r.last = Last::Separator;
    return true;
}

bool TypeDigit(Reading& r, const Context& context, char digit) {
    if (r.inches || r.last == Last::FullStop || r.last == Last::Vulgar || !EndWord(r))
        return false;
    if (r.inDenominator) {
        Number& number = r.pending.back();
        const std::size_t room = context.layout == Layout::Decimal ? 2 : context.runs.back().length;
        if (number.denominator.size() >= room)
            return false;
        number.denominator += digit;
        r.last = Last::Digit;
        return true;
    }
    if (!r.pending.empty() && !r.pending.back().closed &&
        (r.last == Last::Point || (r.last == Last::Digit && r.pending.back().point))) {
        Number& number = r.pending.back();
        if (number.decimals.size() >= 6)
            return false;
        number.decimals += digit;
        r.last = Last::Digit;
        return true;
    }
    const std::size_t index = r.pending.size();
    if (!r.pending.empty() && r.last == Last::Digit && !r.pending.back().closed) {
        Number& number = r.pending.back();
        const std::size_t room = DigitsOf(r, context, index - 1);
        if (number.whole.size() >= room)
            return false;
        number.whole += digit;
        // A part that fills up moves on by itself, as the template always has.
        number.closed = context.layout != Layout::Decimal && number.whole.size() == room;
        number.filled = number.closed;
        return true;
    }
    if (!r.pending.empty() && r.pending.back().fraction)
        return false;
    const std::size_t room = DigitsOf(r, context, index);
    if (index >= MostPending(r, context) || room == 0)
        return false;
    Number number;
    number.whole = std::string(1, digit);
    number.closed = context.layout != Layout::Decimal && room == 1;
    number.filled = number.closed;
    r.pending.push_back(number);
    r.last = Last::Digit;
    return true;
}

bool TypePoint(Reading& r, const Context& context) {
    if (r.inches || r.metric || r.inDenominator || r.last == Last::Letter)
        return false;
    if (context.layout != Layout::Decimal)
        r.templateForm = false;
    if (!r.pending.empty() && r.last == Last::Digit && r.pending.back().Plain()) {
        r.pending.back().point = true;
        r.pending.back().closed = false;
        r.last = Last::Point;
        return true;
    }
    const bool starts = r.last == Last::Nothing || r.last == Last::Sign ||
                        r.last == Last::Separator || r.last == Last::FootMark ||
                        r.last == Last::Apostrophe;
    if (!starts || (!r.pending.empty() && r.pending.back().fraction) ||
        r.pending.size() >= MostPending(r, context))
        return false;
    Number number;
    number.point = true;
    r.pending.push_back(number);
    r.last = Last::Point;
    return true;
}

bool TypeSeparator(Reading& r, char32_t c) {
    if (r.last == Last::Nothing) {
        if (c != U'-')
            return false;
        r.negative = true;
        r.last = Last::Sign;
        return true;
    }
    if (r.last == Last::Sign || r.last == Last::Slash || r.last == Last::FullStop || !EndWord(r))
        return false;
    if (r.last == Last::Point && !r.pending.back().Complete())
        return false;
    // Only blanks may follow the inches.
    if (r.inches && !IsBlank(c))
        return false;
    if (!r.pending.empty()) {
        r.pending.back().closed = true;
        r.pending.back().filled = false;
    }
    r.inDenominator = false;
    r.last = Last::Separator;
    return true;
}

bool FitsPending(const Reading& r, const Context& context) {
    if (context.layout == Layout::FeetAndInches && !r.feet && !r.inches)
        return r.pending.size() <= 2;
    return r.pending.size() <= 1;
}

bool TypeSlash(Reading& r, const Context& context) {
    if (r.last != Last::Digit || r.inDenominator || r.pending.empty() ||
        !r.pending.back().Plain() || r.inches)
        return false;
    Number fraction;
    fraction.fraction = true;
    fraction.numerator = r.pending.back().whole;
    r.pending.pop_back();
    JoinWholeBefore(r, fraction);
    r.pending.push_back(fraction);
    if (!FitsPending(r, context))
        return false;
    r.inDenominator = true;
    r.last = Last::Slash;
    return true;
}

bool TypeVulgar(Reading& r, const Context& context, std::pair<char, char> parts) {
    if (r.inches || r.inDenominator || !EndWord(r))
        return false;
    if (r.last == Last::Digit && !r.pending.empty() && r.pending.back().Plain()) {
        Number& number = r.pending.back();
        number.fraction = true;
        number.numerator = std::string(1, parts.first);
        number.denominator = std::string(1, parts.second);
    } else {
        const bool starts = r.last == Last::Nothing || r.last == Last::Sign ||
                            r.last == Last::Separator || r.last == Last::FootMark ||
                            r.last == Last::Apostrophe;
        if (!starts)
            return false;
        Number fraction;
        fraction.fraction = true;
        fraction.numerator = std::string(1, parts.first);
        fraction.denominator = std::string(1, parts.second);
        if (r.last == Last::Separator)
            JoinWholeBefore(r, fraction);
        r.pending.push_back(fraction);
    }
    r.pending.back().closed = true;
    if (!FitsPending(r, context))
        return false;
    r.templateForm = false;
    r.last = Last::Vulgar;
    return true;
}

bool TypeFootMark(Reading& r, char32_t c) {
    const bool apostrophe = c == U'\'' || c == U'\u2019';
    if (r.last == Last::HalfInchMark) {
        if (!apostrophe || !MarkInches(r))
            return false;
        r.last = Last::InchMark;
        return true;
    }
    if (apostrophe && r.feet && r.last != Last::Letter && r.last != Last::Apostrophe) {
        // After the feet only inches can follow: the first of two apostrophes.
        JoinFilledDigits(r);
        if (r.inches || r.pending.size() != 1 || !r.pending[0].Complete())
            return false;
        r.last = Last::HalfInchMark;
        return true;
    }
    if (r.last == Last::Apostrophe && apostrophe) {
        // Two apostrophes: the number was inches after all.
        r.pending.assign(1, *r.feet);
        r.feet.reset();
        if (!MarkInches(r))
            return false;
        r.last = Last::InchMark;
        return true;
    }
    if (r.last == Last::Letter || !MarkFeet(r))
        return false;
    r.last = c == U'\u2032' ? Last::FootMark : Last::Apostrophe;
    return true;
}

bool TypeInchMark(Reading& r) {
    if (r.last == Last::Letter || !MarkInches(r))
        return false;
    r.last = Last::InchMark;
    return true;
}

bool TypeLetter(Reading& r, char32_t c) {
    if (r.last != Last::Letter) {
        const bool after = r.last == Last::Digit || r.last == Last::Separator ||
                           r.last == Last::Vulgar || r.last == Last::Point;
        if (!after)
            return false;
        r.word.clear();
        r.wordMarked = false;
    }
    r.word += static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    if (!IsUnitPrefix(r.word))
        return false;
    r.last = Last::Letter;
    r.templateForm = false;
    if (!IsUnit(r.word) || r.wordMarked)
        return true;
    r.wordMarked = true;
    const UnitKind kind = UnitOf(r.word)->Kind;
    if (kind == UnitKind::Foot)
        return MarkFeet(r);
    if (kind == UnitKind::Inch)
        return MarkInches(r);
    return MarkMetric(r);
}

// A full stop after a mark ends the text ("5'6".") or an abbreviation
// ("5 ft. 6 in.").
bool TypeFullStop(Reading& r) {
    if (r.last == Last::Letter && IsAbbreviation(r.word)) {
        r.word.clear();
        r.last = Last::Separator;
        return true;
    }
    if (r.last != Last::InchMark && r.last != Last::FootMark && r.last != Last::Apostrophe &&
        r.last != Last::Letter)
        return false;
    if (!EndWord(r))
        return false;
    r.last = Last::FullStop;
    return true;
}

bool TypeCharacter(Reading& r, const Context& context, char32_t c) {
    if (r.last == Last::HalfInchMark && !IsFootMark(c))
        return false;
    if (c >= U'0' && c <= U'9')
        return TypeDigit(r, context, static_cast<char>(c));
    if (c == U'.' && (r.inches || r.last == Last::Letter || r.last == Last::FootMark ||
                      r.last == Last::Apostrophe))
        return TypeFullStop(r);
    // "5 feet, 6 inches": a comma after the feet parts them from the inches.
    if (c == U',' && r.feet && r.pending.empty() && r.last != Last::Separator)
        return EndWord(r) && TypeSeparator(r, U' ');
    if (c == U'.' || c == context.separator)
        return TypePoint(r, context);
    if (IsBlank(c) || IsDash(c))
        return TypeSeparator(r, c);
    if (c == U'\u2212') {
        if (r.last != Last::Nothing)
            return false;
        r.negative = true;
        r.last = Last::Sign;
        return true;
    }
    if (IsSlash(c))
        return TypeSlash(r, context);
    if (IsFootMark(c))
        return TypeFootMark(r, c);
    if (IsInchMark(c))
        return TypeInchMark(r);
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return TypeLetter(r, c);
    if (const std::optional<std::pair<char, char>> parts = VulgarDigits(c))
        return TypeVulgar(r, context, *parts);
    return false;
}

std::optional<Reading> ReadEntry(std::u32string_view entry, const Context& context) {
    Reading r;
    for (const char32_t c : entry) {
        if (!TypeCharacter(r, context, c))
            return std::nullopt;
    }
    return r;
}

// The texts of the template's parts, left to right, for a reading whose
// numbers the template can show as typed; nothing otherwise.
std::optional<std::vector<std::string>> PartTexts(const Reading& r, const Context& context) {
    std::vector<std::string> parts(context.runs.size());
    const std::string sign = r.negative ? "-" : "";
    if (r.metric)
        return std::nullopt;
    if (context.layout == Layout::Decimal) {
        if (r.feet || r.inches || (!r.pending.empty() && r.pending[0].fraction))
            return std::nullopt;
        parts[0] = sign + (r.pending.empty() ? "" : r.pending[0].whole);
        if (!r.pending.empty())
            parts[1] = r.pending[0].decimals;
        // A space moves on from the whole number to its decimals ("66 5").
        if (r.pending.size() == 2) {
            if (r.pending[0].point || !r.pending[1].Plain())
                return std::nullopt;
            parts[1] = r.pending[1].whole;
        }
        return parts;
    }
    if (r.feet && (context.layout != Layout::FeetAndInches || !r.feet->Plain()))
        return std::nullopt;
    for (const Number& number : r.pending) {
        if (number.point)
            return std::nullopt;
    }
    // Where the numbers go: after marked feet or inches the first is the
    // inches; a fraction holds the inches and the number before it the feet;
    // otherwise they fill the parts in turn.
    std::size_t first = r.feet ? 1 : 0;
    const bool withFeet = context.layout == Layout::FeetAndInches;
    if (!r.feet && !r.pending.empty() && r.pending.back().fraction && withFeet)
        first = r.pending.size() == 1 ? 1 : 0;
    if (r.inches && withFeet && !r.feet)
        first = 1;
    std::size_t part = first;
    if (r.feet)
        parts[0] = r.feet->whole;
    for (const Number& number : r.pending) {
        if (part >= parts.size())
            return std::nullopt;
        if (!number.fraction) {
            parts[part++] = number.whole;
            continue;
        }
        const std::size_t inchPart = withFeet ? 1 : 0;
        if (part > inchPart)
            return std::nullopt;
        part = inchPart;
        parts[part] = number.whole;
        parts[part + 1] = number.numerator;
        parts[part + 2] = number.denominator;
        part += 3;
    }
    parts[0] = sign + parts[0];
    return parts;
}

struct Laid {
    std::string shown;
    std::size_t cursor = 0;
};

std::optional<Laid> LayOut(const Reading& r, const Context& context, const ParsedMask& mask) {
    const std::optional<std::vector<std::string>> parts = PartTexts(r, context);
    if (!parts)
        return std::nullopt;
    Laid laid;
    laid.shown.resize(mask.Length(), mask.Blank());
    for (std::size_t at = 0; at < mask.Length(); ++at) {
        if (mask.IsLiteral(at))
            laid.shown[at] = mask.LiteralAt(at);
    }
    std::size_t lastPart = 0;
    laid.cursor = context.runs[0].start;
    for (std::size_t part = 0; part < parts->size(); ++part) {
        const std::string& text = (*parts)[part];
        const Run run = context.runs[part];
        if (text.size() > run.length)
            return std::nullopt;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!mask.Accepts(run.start + i, text[i]))
                return std::nullopt;
            laid.shown[run.start + i] = text[i];
        }
        if (!text.empty()) {
            lastPart = part;
            laid.cursor = run.start + text.size();
        }
    }
    // After a separator, a mark, a point or a part that filled up, the next
    // digit goes into the next part: the cursor waits there.
    const bool movesOn = r.last == Last::Separator || r.last == Last::Slash ||
                         r.last == Last::FootMark || r.last == Last::Apostrophe ||
                         r.last == Last::Point ||
                         (r.last == Last::Digit && !r.pending.empty() && r.pending.back().closed);
    if (movesOn && lastPart + 1 < context.runs.size()) {
        std::size_t next = lastPart + 1;
        if (r.last == Last::Slash && context.layout != Layout::Decimal)
            next = context.runs.size() - 1;
        if (r.last == Last::Point)
            next = lastPart == 0 ? 1 : lastPart;
        laid.cursor = context.runs[next].start;
    }
    return laid;
}

Context ContextOf(const ParsedMask& mask, const FieldFormat& format) {
    return {LayoutOf(format), RunsOf(mask), static_cast<unsigned char>(format.DecimalSeparator)};
}

bool UsableContext(const Context& context) {
    const std::size_t parts = context.layout == Layout::FeetAndInches       ? 4
                              : context.layout == Layout::InchesAndFraction ? 3
                                                                            : 2;
    return context.runs.size() == parts;
}

std::optional<double> ReadsAs(const ParsedMask& mask, const std::string& shown,
                              const FieldFormat& format) {
    return ReadBack(platform::mask::ReadText(mask, shown), format);
}

} // namespace

namespace {

// Why leaving refuses an entry that no paste reads, laid out as `laid`.
std::optional<std::string> RefusalOf(std::string_view utf8, const Reading& reading,
                                     const std::optional<Laid>& laid, const Context& context,
                                     const ParsedMask& mask, const FieldFormat& format) {
    const bool decimal = context.layout == Layout::Decimal;
    const char* const notALength =
        decimal ? kTypedNumberNotALengthMessage : kTypedEntryNotALengthMessage;
    if (reading.templateForm) {
        // The template reads what it shows, with its own messages.
        if (!laid)
            return notALength;
        const std::string text = platform::mask::ReadText(mask, laid->shown);
        if (context.layout == Layout::FeetAndInches) {
            const Result<Length> read = ReadFeetInchLength(text, format.RoundTo);
            return read ? std::nullopt : std::optional<std::string>(read.RefusalMessage());
        }
        if (context.layout == Layout::InchesAndFraction) {
            const Result<Length> read = ReadInchFractionLength(text, format.RoundTo);
            return read ? std::nullopt : std::optional<std::string>(read.RefusalMessage());
        }
        if (ReadBack(text, format))
            return std::nullopt;
        return notALength;
    }
    // A written length the field cannot show: why not.
    if (const std::optional<double> inches = PastedLength(utf8, format)) {
        if (!decimal) {
            const Result<std::string> text =
                WriteFeetInchEntryOf(*inches, format.RoundTo, format.ShowFeet);
            if (!text)
                return text.RefusalMessage();
        }
        if (format.RoundTo >= 1) {
            if (std::optional<std::string> refusal =
                    DisplayRefusal(RoundToSteps(*inches, format.RoundTo), format.RoundTo))
                return refusal;
        }
        return std::string(kLengthOutOfRangeMessage);
    }
    const bool unmarkedDecimal = !reading.feet && !reading.inches && !reading.pending.empty() &&
                                 reading.pending.back().point && reading.last != Last::Letter;
    if (!decimal && unmarkedDecimal)
        return std::string(kTypedDecimalWithoutMarkMessage);
    return notALength;
}

} // namespace

std::optional<TypedDisplay> TypedEntryDisplay(std::string_view utf8Entry, const ParsedMask& mask,
                                              const FieldFormat& format) {
    const Context context = ContextOf(mask, format);
    const std::optional<std::u32string> entry = CodePoints(utf8Entry);
    if (!ShowsALength(format) || !UsableContext(context) || !entry)
        return std::nullopt;
    const std::optional<Reading> reading = ReadEntry(*entry, context);
    if (!reading)
        return std::nullopt;
    const std::optional<Laid> laid = LayOut(*reading, context, mask);
    if (const std::optional<std::string> pasted = PastedShownText(utf8Entry, mask, format)) {
        const std::optional<double> length = ReadsAs(mask, *pasted, format);
        if (laid && ReadsAs(mask, laid->shown, format) == length)
            return TypedDisplay{laid->shown, laid->cursor, std::nullopt};
        return TypedDisplay{*pasted, mask.Length(), std::nullopt};
    }
    std::optional<std::string> refusal =
        RefusalOf(utf8Entry, *reading, laid, context, mask, format);
    if (laid)
        return TypedDisplay{laid->shown, laid->cursor, std::move(refusal)};
    // Not to be shown yet (a decimal waiting for its mark): the longest
    // beginning of the entry that can be.
    for (std::size_t length = entry->size(); length-- > 0;) {
        const std::optional<Reading> shorter =
            ReadEntry(std::u32string_view(*entry).substr(0, length), context);
        if (!shorter)
            continue;
        if (const std::optional<Laid> earlier = LayOut(*shorter, context, mask))
            return TypedDisplay{earlier->shown, earlier->cursor, std::move(refusal)};
    }
    return std::nullopt;
}

std::optional<std::string> TypedEntryRefusal(std::string_view utf8Entry, const ParsedMask& mask,
                                             const FieldFormat& format) {
    if (std::optional<TypedDisplay> display = TypedEntryDisplay(utf8Entry, mask, format))
        return std::move(display->Refusal);
    return std::string(LayoutOf(format) == Layout::Decimal ? kTypedNumberNotALengthMessage
                                                           : kTypedEntryNotALengthMessage);
}

} // namespace lengthedit
