/*
 * Reads and writes a cut list as comma-separated text: a header line, then one piece per line as
 * name, width, length and quantity. WriteCutList writes sizes in feet-inch mode and quotes fields
 * through CsvLine. ReadCutList checks that the text is UTF-8, splits it into records with
 * RecordReader, drops blank lines, checks the header and passes each later record through
 * ReadPiece. Every refusal carries its line, and a refused reading returns no pieces.
 */
#include "cut_list_file.h"

#include "piece_fields.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/written/written_length.h"

#include <algorithm>
#include <stdexcept>

namespace cutlist {

// Written as the first line, and also the first record a reading demands. ReadCutList compares
// against its own list of the same four names, so the two must change together.
const char* const kCutListHeader = "Name,Width,Length,Quantity";

namespace {

constexpr std::size_t kFieldsPerLine = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of the file as fields, and the line of the file it starts on (a
// quoted field may hold line breaks).
struct Record {
    int line = 0;
    std::vector<std::string> fields;
};

// Unquoted, a comma, quote or line break would split or end the record; any other field is written
// bare.
bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

// Where the first byte lies that starts no well-formed UTF-8 character.
std::size_t FirstNonUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t size = 0;
        char32_t code = 0;
        char32_t least = 0;
        // The lead byte fixes the length and the smallest code point that length may encode. C3 A9
        // gives size 2 and code 3, then (3 << 6) | 0x29 = 0xE9, at least 0x80, so the pair is
        // text. C0 80 decodes to 0, below 0x80, and is refused as overlong.
        if ((lead & 0xE0) == 0xC0) {
            size = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            size = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            size = 4, code = lead & 0x07, least = 0x10000;
        } else {
            // Continuation bytes and bytes from 0xF8 up cannot start a character.
            return at;
        }
        if (text.size() - at < size)
            return at;
        for (std::size_t next = 1; next < size; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80)
                return at;
            code = (code << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond Unicode are no text.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return at;
        at += size;
    }
    return std::string_view::npos;
}

int LineAt(std::string_view text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Splits a text into records. A field in double quotes holds its commas and
// line breaks, a doubled quote being one; a quote inside a field that does
// not start with one is taken as it stands.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : FText(text) {}

    // A text ending in a line break yields no empty last record, and an empty text yields no
    // records at all; the first refusal stops the reading.
    std::optional<CutListRefusal> ReadAll(std::vector<Record>& records) {
        while (FAt < FText.size()) {
            Record record{FLine, {}};
            if (std::optional<CutListRefusal> refusal = ReadFields(record.fields))
                return refusal;
            records.push_back(std::move(record));
        }
        return std::nullopt;
    }

private:
    // A carriage return without a line feed after it is no line end, so it stays inside an
    // unquoted field.
    bool AtLineEnd() const {
        return FText[FAt] == '\n' ||
               (FText[FAt] == '\r' && FAt + 1 < FText.size() && FText[FAt + 1] == '\n');
    }
    bool AtFieldEnd() const { return FAt == FText.size() || FText[FAt] == ',' || AtLineEnd(); }

    // Leaves FAt at the start of the next line with FLine one higher. A trailing comma adds one
    // more empty field, so "a," reads as two fields.
    std::optional<CutListRefusal> ReadFields(std::vector<std::string>& fields) {
        for (;;) {
            std::string field;
            if (FAt < FText.size() && FText[FAt] == '"') {
                if (std::optional<CutListRefusal> refusal = ReadQuoted(field))
                    return refusal;
            } else {
                while (!AtFieldEnd())
                    field += FText[FAt++];
            }
            fields.push_back(std::move(field));
            if (FAt == FText.size())
                return std::nullopt;
            if (FText[FAt] == ',') {
                ++FAt;
                continue;
            }
            FAt += FText[FAt] == '\r' ? 2 : 1;
            ++FLine;
            return std::nullopt;
        }
    }

    // Starts on the opening quote. A quote that is never closed is reported on the line it opened
    // on; text after a closing quote is reported on the line where the quote closed.
    std::optional<CutListRefusal> ReadQuoted(std::string& field) {
        const int opened = FLine;
        ++FAt;
        for (;;) {
            if (FAt == FText.size())
                return CutListRefusal{opened, "A field that opens with a double quote is not "
                                              "closed by one"};
            const char c = FText[FAt++];
            if (c == '"') {
                if (FAt < FText.size() && FText[FAt] == '"') {
                    field += '"';
                    ++FAt;
                    continue;
                }
                break;
            }
            // Line breaks inside the quotes still advance FLine, so later records keep their true
            // line numbers.
            if (c == '\n')
                ++FLine;
            field += c;
        }
        if (!AtFieldEnd())
            return CutListRefusal{FLine, "A field in double quotes has more text after its "
                                         "closing quote"};
        return std::nullopt;
    }

    std::string_view FText;
    std::size_t FAt = 0;
    int FLine = 1;
};

// A blank line reads as one empty field; a line of only commas has more fields and is not blank.
bool IsBlank(const Record& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

// An absent size is written as an empty field, a present one as WriteLength's feet-inch text at
// the given rounding. When no text comes back, WriteCutList throws.
std::optional<std::string> LengthField(std::optional<double> inches, std::int32_t roundTo,
                                       char decimalSeparator) {
    if (!inches)
        return std::string();
    return lengthedit::WriteLength(*inches, lengthedit::kFeetInchMode, roundTo, decimalSeparator);
}

// A width or length field: nothing when empty, else a size a piece can have.
std::optional<CutListRefusal> ReadSize(const std::string& field, std::string_view capitalWhat,
                                       std::string_view what, int line, std::int32_t roundTo,
                                       char decimalSeparator, std::optional<double>& size) {
    const std::string unread = "The " + std::string(what) + " ";
    if (auto reason = ReadSizeField(field, capitalWhat, unread, roundTo, decimalSeparator, size))
        return CutListRefusal{line, *reason};
    return std::nullopt;
}

std::optional<CutListRefusal> ReadQuantity(const std::string& field, int line,
                                           std::optional<int>& quantity) {
    if (auto reason = ReadQuantityField(field, "The quantity ", quantity))
        return CutListRefusal{line, *reason};
    return std::nullopt;
}

std::optional<CutListRefusal> ReadPiece(const Record& record, std::int32_t roundTo,
                                        char decimalSeparator, ListedPiece& piece) {
    // A line of three fields, say, is refused on its own line as "4 fields expected, 3 found".
    if (record.fields.size() != kFieldsPerLine)
        return CutListRefusal{record.line, std::to_string(kFieldsPerLine) + " fields expected, " +
                                               std::to_string(record.fields.size()) + " found"};
    // The name is taken as written, even when empty. Width, length and quantity are read in that
    // order, and the first refusal wins.
    piece.name = record.fields[0];
    if (auto refusal = ReadSize(record.fields[1], "Width", "width", record.line, roundTo,
                                decimalSeparator, piece.widthInches))
        return refusal;
    if (auto refusal = ReadSize(record.fields[2], "Length", "length", record.line, roundTo,
                                decimalSeparator, piece.lengthInches))
        return refusal;
    return ReadQuantity(record.fields[3], record.line, piece.quantity);
}

} // namespace

std::string CutListRefusal::Text() const {
    return "Line " + std::to_string(line) + ": " + reason + ".";
}

// Joins with commas, quoting where NeedsQuotes says and doubling each quote inside: 6" board
// becomes "6"" board", which RecordReader reads back as 6" board.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (at > 0)
            line += ',';
        const std::string& field = fields[at];
        if (!NeedsQuotes(field)) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

std::string WriteCutList(const std::vector<ListedPiece>& pieces, std::int32_t roundTo,
                         char decimalSeparator) {
    std::string text = std::string(kCutListHeader) + "\r\n";
    for (const ListedPiece& piece : pieces) {
        const std::optional<std::string> width =
            LengthField(piece.widthInches, roundTo, decimalSeparator);
        const std::optional<std::string> length =
            LengthField(piece.lengthInches, roundTo, decimalSeparator);
        if (!width || !length)
            throw std::invalid_argument("The piece \"" + piece.name +
                                        "\" has a size that cannot be written");
        const std::string quantity = piece.quantity ? std::to_string(*piece.quantity) : "";
        text += CsvLine({piece.name, *width, *length, quantity}) + "\r\n";
    }
    return text;
}

CutListReading ReadCutList(std::string_view utf8Text, std::int32_t roundTo, char decimalSeparator) {
    if (utf8Text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        utf8Text.remove_prefix(kByteOrderMark.size());
    CutListReading reading;
    if (const std::size_t at = FirstNonUtf8(utf8Text); at != std::string_view::npos) {
        reading.refusal = CutListRefusal{LineAt(utf8Text, at), "The text is not UTF-8"};
        return reading;
    }
    std::vector<Record> records;
    if ((reading.refusal = RecordReader(utf8Text).ReadAll(records)))
        return reading;
    // Blank lines anywhere are dropped, including before the header; the remaining records keep
    // their own line numbers for later refusals.
    std::erase_if(records, IsBlank);
    const std::vector<std::string> header = {"Name", "Width", "Length", "Quantity"};
    if (records.empty() || records.front().fields != header) {
        const int line = records.empty() ? 1 : records.front().line;
        reading.refusal =
            CutListRefusal{line, "The first line must be " + std::string(kCutListHeader)};
        return reading;
    }
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        ListedPiece piece;
        if ((reading.refusal = ReadPiece(*record, roundTo, decimalSeparator, piece))) {
            reading.pieces.clear();
            return reading;
        }
        reading.pieces.push_back(std::move(piece));
    }
    return reading;
}

} // namespace cutlist
