// The program's form, shown and active, for end-to-end tests through real
// events. For test targets that link the form's library.
#pragma once

#include "frm_test_lorvan.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct RunningFormBase {
    RunningFormBase() : form(std::make_unique<TfrmTestLorvan>()) {
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmTestLorvan> form;
};
