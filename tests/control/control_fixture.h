// A window with two length fields and a plain line edit, shown and active,
// for driving TMaskLorvan through real events.
#pragma once

#include "lengthedit/mask_lorvan.h"

#include <QLineEdit>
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

// The displayed characters and the Text of a field, as std::string.
std::string Shown(const TMaskLorvan& field);
std::string TextOf(const TMaskLorvan& field);
