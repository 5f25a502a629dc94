// Any bytes pasted onto table cells, in any mode, at RoundTo 1 to 99, with
// either decimal separator: the text splits into cells without tabs or line
// breaks, and each cell gives either no length or one that the cell holds as
// it is, whose written text exists and reads back as exactly that length.
#include "lengthedit/table/cell_grid_text.h"
#include "lengthedit/written/written_length.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace lengthedit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::int32_t mode = data[0] % 3;
    const std::int32_t roundTo = data[1] % 99 + 1;
    const char separator = data[2] % 2 == 0 ? '.' : ',';
    const std::string_view pasted(reinterpret_cast<const char*>(data + 3), size - 3);

    for (const std::vector<std::string>& row : SplitCellGrid(pasted)) {
        for (const std::string& cell : row) {
            if (cell.find_first_of("\t\r\n") != std::string::npos)
                std::abort();
            const std::optional<double> inches = ReadWrittenLength(cell, roundTo, separator);
            if (!inches)
                continue;
            if (CellLength(*inches, roundTo) != inches)
                std::abort();
            const std::optional<std::string> written =
                WriteLength(*inches, mode, roundTo, separator);
            if (!written)
                std::abort();
            if (ReadWrittenLength(*written, roundTo, separator) != inches)
                std::abort();
        }
    }
    return 0;
}
