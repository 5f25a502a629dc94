// Up and Down step the slot under the cursor: a foot, an inch or 1/RoundTo
// inch in the feet-inch mode, 1/RoundTo inch in the decimal modes.
#include "lengthedit/mask_lorvan.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/slot_step.h"
#include "platform/float_ops.h"
#include "platform/widgets/guarded_call.h"

#include <QKeyEvent>

using lengthedit::StepDirection;

void TMaskLorvan::Step(StepDirection direction) {
    const int cursor = cursorPosition();
    std::string text;
    if (ShowsDecimalInches()) {
        text = DecimalModeText(
            lengthedit::StepDecimalLength(ParseDecimal(CurrentText()), FRoundTo, direction));
    } else if (FMode == lengthedit::kFeetInchMode) {
        text = lengthedit::StepFeetInchText(CurrentText(), static_cast<std::size_t>(cursor),
                                            FRoundTo, direction);
    } else {
        const double inches = platform::CheckedMultiply(ParseDecimal(CurrentText()), 12.0);
        text = DecimalModeText(lengthedit::StepDecimalLength(inches, FRoundTo, direction) / 12.0);
    }
    TypeAsUser(text, cursor);
}

void TMaskLorvan::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!arrow || !plain || isReadOnly() || !ShowsALength()) {
        TMaskEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    platform::widgets::GuardedCall(
        [&] { Step(event->key() == Qt::Key_Up ? StepDirection::Up : StepDirection::Down); });
}
