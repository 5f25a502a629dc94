#include "frm_test_lorvan.h"

#include "demo/controls/label_room.h"
#include "lengthedit/core/length_core.h"
#include "lengthedit/regional_decimal.h"
#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"

#include <optional>
#include <vector>

namespace {

QString Shown(const std::string& text) {
    return platform::widgets::FromLatin1(text);
}

QString Shown(long double value) {
    return Shown(lengthedit::DecimalText(value));
}

} // namespace

TfrmTestLorvan* frmTestLorvan = nullptr;

TfrmTestLorvan::TfrmTestLorvan(QWidget* parent) : TForm(parent) {
    setupUi(this);
    // Laid out for one font, the results may need more room in another: a
    // result must never run under the edge of its frame. Polished first, so
    // that the form is scaled to its font before.
    ensurePolished();
    std::vector<QString> longest;
    for (const std::string& text : lengthedit::LongestDecimalTexts())
        longest.push_back(Shown(text));
    // The results share a font as a rule: measured once for each font.
    std::optional<QFont> measured;
    qreal width = 0;
    for (const TLabel* result : {lblAreaIn, lblAreaFt, lblDecIn, lblDecFt}) {
        if (!measured || !(result->font() == *measured)) {
            measured = result->font();
            width = WidestDigitsWidth(*measured, longest);
        }
        MakeRoomFor(*result, width);
    }
}

void TfrmTestLorvan::UpdateControls(QObject*) {
    try {
        // Products in extended precision, handed on without rounding to
        // double; the square feet come from the feet, not from the inches.
        const long double areaIn =
            static_cast<long double>(editWidth->DecInch()) * editLength->DecInch();
        lblAreaIn->SetCaption(Shown(areaIn));
        const long double areaFt =
            static_cast<long double>(editWidth->DecFt()) * editLength->DecFt();
        lblAreaFt->SetCaption(Shown(areaFt));
        lblDecIn->SetCaption(Shown(editWidth->DecInch()));
        lblDecFt->SetCaption(Shown(editWidth->DecFt()));
    } catch (...) {
        for (TLabel* result : {lblAreaIn, lblAreaFt, lblDecIn, lblDecFt})
            result->SetCaption(QStringLiteral("0.0"));
    }
}

// A failure of the Width field's writer leaves the handler before the
// results are recomputed and goes to the application, which shows it. It is
// caught here, at the handler, because Qt's signal delivery lies between the
// handler and the application and no exception may unwind through it.
void TfrmTestLorvan::radModeClick(QObject* sender) {
    platform::widgets::GuardedCall([&] {
        editWidth->SetMode(radMode->ItemIndex());
        UpdateControls(sender);
    });
}

void TfrmTestLorvan::radRoundClick(QObject* sender) {
    platform::widgets::GuardedCall([&] {
        if (radRound->ItemIndex() == 0)
            editWidth->SetRoundTo(16);
        if (radRound->ItemIndex() == 1)
            editWidth->SetRoundTo(32);
        UpdateControls(sender);
    });
}

void TfrmTestLorvan::btnCloseClick(QObject*) {
    close();
}
