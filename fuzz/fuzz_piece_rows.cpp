// Any bytes pasted as rows of pieces into the cut list, at RoundTo 1 to 64,
// with either decimal separator: the text is taken whole or refused with
// nothing taken, and the pieces it gives, copied back as the table copies
// them, read as the same pieces.
#include "piece_rows.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::int32_t roundTo = data[0] % 64 + 1;
    const char separator = data[1] % 2 == 0 ? '.' : ',';
    const std::string_view pasted(reinterpret_cast<const char*>(data + 2), size - 2);

    const cutlist::PieceRowsReading reading = cutlist::ReadPieceRows(pasted, roundTo, separator);
    if (reading.refusal) {
        if (!reading.pieces.empty() || reading.refusal->reason.empty())
            std::abort();
        return 0;
    }
    if (reading.pieces.empty())
        std::abort();
    const std::string copied = cutlist::PieceRowsText(reading.pieces, roundTo, separator);
    const cutlist::PieceRowsReading again = cutlist::ReadPieceRows(copied, roundTo, separator);
    if (again.refusal || again.pieces != reading.pieces)
        std::abort();
    return 0;
}
