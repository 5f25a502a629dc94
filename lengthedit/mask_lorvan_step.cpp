// Up and Down, and the wheel over the focused field, step the slot under the
// cursor: a foot, an inch or 1/RoundTo inch in the feet-inch mode, 1/RoundTo
// inch in the decimal modes.
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include "lengthedit/field/slot_step.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <optional>

using lengthedit::StepDirection;

bool TMaskLorvan::Step(bool up) {
    const int cursor = cursorPosition();
    const std::optional<std::string> text =
        lengthedit::SteppedText(CurrentText(), static_cast<std::size_t>(cursor), d->Format(),
                                up ? StepDirection::Up : StepDirection::Down);
    // The mode's text has the layout of the mode's mask; shown with blanks
    // as spaces, exactly as the field's refresh shows it.
    if (!text || !d->ReadsWithinLimits(*text) || !ShowEdited(*text, cursor)) {
        platform::widgets::Beep();
        return false;
    }
    return true;
}

void TMaskLorvan::keyPressEvent(QKeyEvent* event) {
    if (OpensCalculator(*event)) {
        event->accept();
        platform::widgets::GuardedCall([&] { OpenCalculator(); });
        return;
    }
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Backspace && plain && !isReadOnly() && TypedEntryOpen()) {
        event->accept();
        platform::widgets::GuardedCall([&] { EraseTypedKey(); });
        return;
    }
    if (!arrow || !plain || isReadOnly() || !lengthedit::ShowsALength(d->Format())) {
        // A key that moves the cursor or selects ends a typed entry, even
        // when a later one brings the cursor back.
        const int cursor = cursorPosition();
        const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint();
        TMaskEdit::keyPressEvent(event);
        if (!typing && (cursorPosition() != cursor || hasSelectedText()))
            d->FTypedEntry.reset();
        return;
    }
    event->accept();
    platform::widgets::GuardedCall([&] { Step(event->key() == Qt::Key_Up); });
}

void TMaskLorvan::wheelEvent(QWheelEvent* event) {
    const int turned = event->angleDelta().y();
    if (!hasFocus() || isReadOnly() || !lengthedit::ShowsALength(d->Format()) || turned == 0) {
        // Scrolling past a field must not change it; a turn begun over a
        // field that had no focus does not count.
        if (!hasFocus())
            d->FWheelAngle = 0;
        TMaskEdit::wheelEvent(event);
        return;
    }
    event->accept();
    // A touchpad turns in small deltas; one turned back starts afresh.
    if ((d->FWheelAngle > 0) != (turned > 0))
        d->FWheelAngle = 0;
    d->FWheelAngle += turned;
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    platform::widgets::GuardedCall([&] {
        while (d->FWheelAngle >= kNotch || d->FWheelAngle <= -kNotch) {
            const bool up = d->FWheelAngle > 0;
            d->FWheelAngle -= up ? kNotch : -kNotch;
            if (!Step(up)) {
                d->FWheelAngle = 0;
                return;
            }
        }
    });
}
