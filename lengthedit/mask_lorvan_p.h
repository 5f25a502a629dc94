// What a TMaskLorvan holds, behind the d-pointer of the public class, so
// that a member added here changes neither the size nor the layout of
// TMaskLorvan. Inside the library only: this header is not installed, and no
// installed header includes it.
#pragma once

#include "lengthedit/core/field_format.h"
#include "lengthedit/written/length_limits.h"

#include <QLineEdit>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

class TMaskLorvanPrivate {
public:
    // Mode, RoundTo, InpLorvan and ShowFeet with the user's separator: how
    // the field shows and reads its length.
    lengthedit::FieldFormat Format() const;
    // Holds `inches` rounded to 1/RoundTo inch, or throws ELorvanError,
    // changing nothing, beyond the display or outside Minimum and Maximum.
    void StoreRounded(double inches);
    // False for a text that reads as a length outside Minimum and Maximum; a
    // text that reads as no length is the reader's to refuse.
    bool ReadsWithinLimits(const std::string& text) const;

    double FDecFt = 0.0;
    double FDecInch = 0.0;
    bool FInpLorvan = true;
    std::int32_t FRoundTo = 16;
    bool FUpdating = false;
    std::int32_t FMode = 0;
    lengthedit::LengthLimits FLimits;
    // The wheel's turn not yet spent on a step, in eighths of a degree.
    int FWheelAngle = 0;
    bool FShowFeet = true;
    QPointer<QLineEdit> FCalculator;
    // The right button went down on this field and the press left the focus
    // with it. When another field took the focus back to report its refused
    // entry, the click is spent on that report.
    bool FRightPressed = false;
    // The typed entry (UTF-8) and what the field showed, with the cursor,
    // after its last key: it stays open while both are unchanged.
    std::optional<std::string> FTypedEntry;
    std::optional<std::string> FTypedRefusal;
    std::string FTypedShown;
    int FTypedCursor = 0;
};
