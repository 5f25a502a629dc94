// `=` in the length field: a calculator entry in its place whose result
// goes into the field as one edit, as a paste does.
#include "lengthedit/calculator_entry.h"
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// The field's edit mask is not the one of its mode (an embedder's own).
const char* const kMaskCannotShowMessage = "The field's edit mask cannot show this length";

} // namespace

std::optional<std::string> TMaskLorvan::CalculatorRefusal(double) const {
    return std::nullopt;
}

bool TMaskLorvan::CalculatorTakesFocus() const {
    return d->FCalculator && QApplication::focusWidget() == d->FCalculator;
}

bool TMaskLorvan::OpensCalculator(const QKeyEvent& event) const {
    // Whatever keys make the character: Shift is part of it on many layouts.
    const bool commanded =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A closed entry stays hidden until it is deleted.
    const bool open = d->FCalculator && !d->FCalculator->isHidden();
    return event.text() == QStringLiteral("=") && !commanded && !isReadOnly() && !open &&
           lengthedit::ShowsALength(d->Format());
}

void TMaskLorvan::OpenCalculator() {
    auto reader = [this](std::string_view utf8) {
        lengthedit::CalculatorReading reading =
            lengthedit::ReadCalculatorText(utf8, d->Format(), d->FLimits);
        if (reading.Inches) {
            if (std::optional<std::string> why = CalculatorRefusal(*reading.Inches))
                reading = {std::nullopt, std::string(), std::move(*why)};
        }
        return reading;
    };
    auto taker = [this](const lengthedit::CalculatorReading& reading) {
        // The cursor ends after the length, as after a paste.
        if (!ShowEdited(reading.Shown, static_cast<int>(reading.Shown.size())))
            return std::optional<std::string>(kMaskCannotShowMessage);
        return std::optional<std::string>();
    };
    auto* entry = new TCalculatorEntry(this, reader, taker);
    // Known as this field's entry before the focus moves to it.
    d->FCalculator = entry;
    entry->setFocus(Qt::OtherFocusReason);
    connect(entry, &TCalculatorEntry::TakenIn, this, [this] { CalculatorTookIn(); });
}
