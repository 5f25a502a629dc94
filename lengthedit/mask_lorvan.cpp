#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/length_core.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/field_masks.h"
#include "lengthedit/mask_lorvan_accessible.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

using lengthedit::ELorvanError;

namespace {

// The control that is taking the focus back after a refused entry. While it
// does, the control losing the focus to it must not claim the focus in turn.
TMaskLorvan* gReclaimingFocus = nullptr;

} // namespace

// The names of the modes are the modes the field shows.
static_assert(static_cast<int>(TMaskLorvan::LorvanMode::FeetInches) == lengthedit::kFeetInchMode);
static_assert(static_cast<int>(TMaskLorvan::LorvanMode::DecimalInches) ==
              lengthedit::kDecimalInchMode);
static_assert(static_cast<int>(TMaskLorvan::LorvanMode::DecimalFeet) ==
              lengthedit::kDecimalFeetMode);

// --- the field's state ------------------------------------------------------

lengthedit::FieldFormat TMaskLorvanPrivate::Format() const {
    // The one place the control reads the user's separator: everything under
    // it takes the separator from the format.
    return {FMode, FRoundTo, FInpLorvan, FShowFeet, platform::DecimalSeparator()};
}

void TMaskLorvanPrivate::StoreRounded(double inches) {
    const lengthedit::Length length =
        lengthedit::LengthOrThrow(lengthedit::RoundedLength(inches, Format(), FLimits));
    FDecInch = length.DecInch;
    FDecFt = length.DecFt;
}

bool TMaskLorvanPrivate::ReadsWithinLimits(const std::string& text) const {
    const std::optional<lengthedit::FieldReading> read =
        lengthedit::ReadShownText(text, Format(), FLimits);
    return !read || *read || !read->Refused()->OutOfBounds;
}

// --- construction and readers -----------------------------------------------

TMaskLorvan::TMaskLorvan(QWidget* owner)
    : TMaskEdit(owner), d(std::make_unique<TMaskLorvanPrivate>()) {
    // First of all, so that no interface without the length in words is
    // ever made for this field and kept.
    InstallLorvanAccessibility();
    {
        const QScopedValueRollback<bool> updating(d->FUpdating, true);
        d->FInpLorvan = true;
        d->FRoundTo = 16;
        SetLatin1EditMask(lengthedit::kInitialMask);
        d->FDecFt = 0.0;
        d->FDecInch = 0.0;
        resize(108, height());
    }
}

TMaskLorvan::~TMaskLorvan() = default;

double TMaskLorvan::DecFt() const {
    return d->FDecFt;
}

double TMaskLorvan::DecInch() const {
    return d->FDecInch;
}

bool TMaskLorvan::InpLorvan() const {
    return d->FInpLorvan;
}

int TMaskLorvan::RoundTo() const {
    return d->FRoundTo;
}

int TMaskLorvan::Mode() const {
    return d->FMode;
}

double TMaskLorvan::Minimum() const {
    return d->FLimits.Minimum;
}

double TMaskLorvan::Maximum() const {
    return d->FLimits.Maximum;
}

bool TMaskLorvan::ShowFeet() const {
    return d->FShowFeet;
}

// --- the core's operations over the control's state -------------------------

std::string TMaskLorvan::StripUnits(std::string_view text) const {
    return lengthedit::StripUnits(text);
}

void TMaskLorvan::ParseFeetAndInches(std::string_view text) {
    const double before = d->FDecInch;
    // The template's reader whatever the mode shows; the bounds come after
    // it, named as the mode shown writes lengths.
    lengthedit::FieldFormat feetInch = d->Format();
    feetInch.Mode = lengthedit::kFeetInchMode;
    feetInch.InpLorvan = true;
    const lengthedit::Length length = lengthedit::LengthOrThrow(
        *lengthedit::ReadShownText(text, feetInch, lengthedit::LengthLimits{}));
    CheckLimits(length.DecInch);
    d->FDecInch = length.DecInch;
    d->FDecFt = length.DecFt;
    AnnounceDecInch(before);
}

double TMaskLorvan::ParseDecimal(std::string_view text) const {
    return lengthedit::ParseDecimal(text, d->Format().DecimalSeparator);
}

std::int32_t TMaskLorvan::GreatestCommonDivisor(std::int32_t a, std::int32_t b) const {
    return lengthedit::GreatestCommonDivisor(a, b);
}

std::string TMaskLorvan::FormatFeetAndInches() const {
    const char separator = d->Format().DecimalSeparator;
    if (!d->FShowFeet && d->FInpLorvan)
        return lengthedit::FormatInchesAndFraction(d->FDecInch, d->FRoundTo, separator);
    return lengthedit::FormatFeetAndInches(d->FDecInch, d->FRoundTo, d->FInpLorvan, separator);
}

// --- writers ----------------------------------------------------------------

void TMaskLorvan::AnnounceDecInch(double before) {
    if (d->FDecInch != before)
        emit DecInchChanged(d->FDecInch);
}

void TMaskLorvan::SetDecInch(double value) {
    if (!std::isfinite(value))
        throw ELorvanError(std::string(lengthedit::kLengthNotFiniteMessage));
    if (value == d->FDecInch && value != 0.0) {
        // Kept since the bounds moved, but not written anew.
        CheckLimits(d->FDecInch);
        return;
    }
    const double before = d->FDecInch;
    d->StoreRounded(value);
    RefreshDisplay();
    AnnounceDecInch(before);
}

void TMaskLorvan::SetDecFt(double value) {
    if (!std::isfinite(value))
        throw ELorvanError(std::string(lengthedit::kLengthNotFiniteMessage));
    if (value == d->FDecFt && value != 0.0) {
        CheckLimits(d->FDecInch);
        return;
    }
    // Feet whose inches overflow lie far beyond what the field shows.
    const double inches = value * 12.0;
    if (!std::isfinite(inches))
        throw ELorvanError(std::string(lengthedit::kLengthOutOfRangeMessage));
    const double before = d->FDecInch;
    d->StoreRounded(inches);
    RefreshDisplay();
    AnnounceDecInch(before);
}

void TMaskLorvan::SetInpLorvan(bool value) {
    if (value == d->FInpLorvan)
        return;
    d->FInpLorvan = value;
    RefreshDisplay();
}

void TMaskLorvan::SetRoundTo(int value) {
    if (value == d->FRoundTo)
        return;
    lengthedit::CheckRoundToLimits(value);
    // A coarser denominator can carry a length typed in finer steps into a
    // foot the template has no room for (9999 ft 11 31/32 in at 1/16).
    lengthedit::CheckDisplayable(d->FDecInch, value);
    d->FRoundTo = value;
    RefreshDisplay();
}

void TMaskLorvan::SetMode(int value) {
    if (value == d->FMode)
        return;
    d->FMode = value;
    RefreshDisplay();
}

void TMaskLorvan::SetMinimum(double value) {
    lengthedit::SetMinimum(d->FLimits, value);
}

void TMaskLorvan::SetMaximum(double value) {
    lengthedit::SetMaximum(d->FLimits, value);
}

// --- writers that never throw ------------------------------------------------

void TMaskLorvan::TrySetDecFt(double value) {
    TryWrite("DecFt", value, [&] { SetDecFt(value); });
}

void TMaskLorvan::TrySetDecInch(double value) {
    TryWrite("DecInch", value, [&] { SetDecInch(value); });
}

void TMaskLorvan::TrySetInpLorvan(bool value) {
    TryWrite("InpLorvan", value, [&] { SetInpLorvan(value); });
}

void TMaskLorvan::TrySetRoundTo(int value) {
    TryWrite("RoundTo", value, [&] { SetRoundTo(value); });
}

void TMaskLorvan::TrySetMode(int value) {
    TryWrite("Mode", value, [&] { SetMode(value); });
}

void TMaskLorvan::TrySetMinimum(double value) {
    TryWrite("Minimum", value, [&] { SetMinimum(value); });
}

void TMaskLorvan::TrySetMaximum(double value) {
    TryWrite("Maximum", value, [&] { SetMaximum(value); });
}

void TMaskLorvan::TrySetShowFeet(bool value) {
    TryWrite("ShowFeet", value, [&] { SetShowFeet(value); });
}

void TMaskLorvan::WriteProperty(const char* name, const QVariant& value,
                                const std::function<void()>& write) {
    TryWrite(name, value, write);
}

void TMaskLorvan::WriteRefused(const char*, const QVariant&, const QString&) {}

void TMaskLorvan::TryWrite(const char* name, const QVariant& value,
                           const std::function<void()>& write) noexcept {
    std::optional<QString> message;
    platform::widgets::GuardedCall([&] {
        try {
            write();
        } catch (const platform::Exception& refusal) {
            // The system's messages are single-byte texts.
            message = platform::widgets::FromLatin1(refusal.Message());
        } catch (const std::exception& refusal) {
            message = QString::fromUtf8(refusal.what());
        } catch (...) {
            message = QStringLiteral("An unexpected error occurred");
        }
    });
    if (!message)
        return;
    platform::widgets::GuardedCall([&] { WriteRefused(name, value, *message); });
    AnnounceRefusal(*message);
}

void TMaskLorvan::AnnounceRefusal(const QString& message) noexcept {
    platform::widgets::GuardedCall([&] { emit Refused(message); });
}

void TMaskLorvan::CheckLimits(double inches) const {
    if (std::optional<std::string> refusal =
            lengthedit::LimitsRefusal(inches, d->FLimits, d->Format()))
        throw ELorvanError(std::move(*refusal));
}

void TMaskLorvan::ShowDecInch(double value) {
    const lengthedit::LengthLimits limits = std::exchange(d->FLimits, lengthedit::LengthLimits{});
    try {
        SetDecInch(value);
    } catch (...) {
        d->FLimits = limits;
        throw;
    }
    d->FLimits = limits;
}

void TMaskLorvan::SetShowFeet(bool value) {
    if (value == d->FShowFeet)
        return;
    d->FShowFeet = value;
    RefreshDisplay();
}

// --- display ----------------------------------------------------------------

std::string TMaskLorvan::CurrentText() const {
    return Latin1Text();
}

void TMaskLorvan::CommitText() {
    const double before = d->FDecInch;
    if (TypedEntryOpen() && d->FTypedRefusal)
        throw ELorvanError(*d->FTypedRefusal);
    // A mode that shows no length takes nothing in.
    if (const std::optional<lengthedit::FieldReading> read =
            lengthedit::ReadShownText(CurrentText(), d->Format(), d->FLimits)) {
        const lengthedit::Length length = lengthedit::LengthOrThrow(*read);
        d->FDecInch = length.DecInch;
        d->FDecFt = length.DecFt;
    }
    AnnounceDecInch(before);
}

void TMaskLorvan::RefreshDisplay() {
    d->FTypedEntry.reset();
    // A mode that shows no length keeps whatever the field shows.
    if (const std::optional<lengthedit::ShownField> shown =
            lengthedit::ShowLength(d->FDecInch, d->Format())) {
        const QScopedValueRollback<bool> updating(d->FUpdating, true);
        SetLatin1EditMask(shown->Mask);
        SetLatin1EditText(shown->Text);
    }
    Repaint();
    NotifyAccessibleValue();
}

void TMaskLorvan::NextMode() {
    // Any other value moves on by one, the largest wrapping to the smallest.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(d->FMode) + 1u);
    SetMode(d->FMode == lengthedit::kDecimalFeetMode ? 0 : next);
}

// --- platform steps ---------------------------------------------------------

void TMaskLorvan::Change() {
    if (d->FUpdating)
        return;
    try {
        CommitText();
    } catch (const ELorvanError&) {
        // A refused entry is dropped while the user types; the length keeps
        // its last valid value and the refusal is reported on leaving.
        return;
    }
    NotifyAccessibleValue();
    TMaskEdit::Change();
}

void TMaskLorvan::KillFocus(QFocusEvent* event) {
    // A part of a notch turned before the focus left is not carried over to
    // the next time the field has it.
    d->FWheelAngle = 0;
    // The calculator entry reports the leaving when the user leaves it.
    if (CalculatorTakesFocus()) {
        InheritedKillFocus(event);
        return;
    }
    try {
        CommitText();
    } catch (const ELorvanError&) {
        InheritedKillFocus(event);
        ReclaimFocus(event, std::current_exception());
        return;
    }
    // Taken in: typing after coming back edits what the field now holds.
    d->FTypedEntry.reset();
    InheritedKillFocus(event);
}

void TMaskLorvan::ReclaimFocus(QFocusEvent* event, const std::exception_ptr& refusal) {
    // Report only when the focus went to another control of this window.
    // When the window itself lost activation (another window, the error
    // box, the desktop) the refusal is dropped, so one entry gives one box.
    const QWidget* next = QApplication::focusWidget();
    const bool withinWindow = event->reason() != Qt::ActiveWindowFocusReason &&
                              event->reason() != Qt::PopupFocusReason && next != nullptr &&
                              next != this && next->window() == window();
    if (withinWindow && gReclaimingFocus == nullptr && CanFocus() && !Destroying()) {
        gReclaimingFocus = this;
        SetFocus();
        gReclaimingFocus = nullptr;
        if (const std::optional<QString> shown = TApplication::ErrorText(refusal))
            AnnounceRefusal(*shown);
        std::rethrow_exception(refusal);
    }
}

void TMaskLorvan::mousePressEvent(QMouseEvent* event) {
    // Qt has moved the focus by the time the press arrives here. The focus
    // widget of the window, not hasFocus(): in a window that is not active
    // (no window manager activates it on a click) the press still makes this
    // field the one to get the focus, unless another field took it back.
    if (event->button() == Qt::RightButton)
        d->FRightPressed = window()->focusWidget() == this || !(focusPolicy() & Qt::ClickFocus);
    else
        d->FTypedEntry.reset(); // a click puts the cursor where the user edits next
    TMaskEdit::mousePressEvent(event);
}

void TMaskLorvan::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second of two quick presses as a double click instead;
    // for the right button that is one more step through the modes, not a
    // word to select.
    if (event->button() == Qt::RightButton) {
        mousePressEvent(event);
        return;
    }
    TMaskEdit::mouseDoubleClickEvent(event);
}

void TMaskLorvan::RightButtonUp(QMouseEvent*) {
    const bool spent = !d->FRightPressed;
    d->FRightPressed = false;
    if (spent)
        return;
    TakeInAndSwitch([this] { NextMode(); });
}

void TMaskLorvan::TakeInAndSwitch(const std::function<void()>& switchMode) {
    {
        const QScopedValueRollback<bool> updating(d->FUpdating, true);
        CommitText();
        switchMode();
        SetFocus();
    }
    // In front of the first blank: at the start a caret would stand on a
    // leading sign ("-6 .5 IN" read as "|6").
    const QString shown = EditText();
    int caret = 0;
    while (caret < shown.size() && shown[caret] != u' ' && shown[caret] != BlankChar())
        ++caret;
    setCursorPosition(caret);
}
