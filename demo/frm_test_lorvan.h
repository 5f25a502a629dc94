// The area test form: two length fields, the area of the rectangle they
// span and the width in decimal units, recomputed on every change.
#pragma once

#include "demo/controls/form.h"
#include "ui_frm_test_lorvan.h"

// The control references (editWidth, lblAreaIn, radMode, ...) come from the
// form description, filled in as it creates each control.
class TfrmTestLorvan : public TForm, public Ui::TfrmTestLorvan {
    Q_OBJECT

public:
    explicit TfrmTestLorvan(QWidget* parent = nullptr);

public slots:
    // Shows both areas and the width; on any failure all four read "0.0".
    void UpdateControls(QObject* sender = nullptr);
    void radModeClick(QObject* sender);
    void radRoundClick(QObject* sender);
    void btnCloseClick(QObject* sender);
};

// The program's one form.
extern TfrmTestLorvan* frmTestLorvan;
