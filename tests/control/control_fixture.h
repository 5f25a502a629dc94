// A window with two length fields and a plain line edit, shown and active,
// for driving TMaskLorvan through real events.
#pragma once

#include "lengthedit/mask_lorvan.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <memory>

// Exposes the control's unpublished operations to the tests.
class ProbedLorvan : public TMaskLorvan {
public:
    using TMaskLorvan::CommitText;
    using TMaskLorvan::RefreshDisplay;
    using TMaskLorvan::TMaskLorvan;
    int changes = 0;
};

struct ControlWindow {
    ControlWindow();
    // Shows the window, makes it active and puts the focus on `field`.
    void ShowWithFocus();

    std::unique_ptr<QWidget> window;
    ProbedLorvan* field = nullptr;
    ProbedLorvan* other = nullptr;
    QLineEdit* plain = nullptr;
};

// Puts `text` on the clipboard and pastes it with Ctrl+V.
void PasteInto(QWidget* field, const QString& text);

// A cursor in each slot of the feet-inch template.
inline constexpr int kFeetSlot = 2;
inline constexpr int kInchSlot = 8;
inline constexpr int kFractionSlot = 12;

// The displayed characters and the Text of a field, as std::string.
std::string Shown(const TMaskLorvan& field);
std::string TextOf(const TMaskLorvan& field);
