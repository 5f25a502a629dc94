// The area test program: starts the application object, creates the one
// form from its stored description and runs until the form is closed.
#include "frm_test_lorvan.h"
#include "program_start.h"
#include "startup_hooks.h"

#include <QIcon>

#include <exception>
#include <memory>

int main(int, char* argv[]) {
    // The program reads no command line; Qt is handed none either.
    const std::unique_ptr<TApplication> application = StartApplication(argv[0]);
    TApplication& Application = *application;
    // The program's icon; the form stores none of its own and shows this one.
    Application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // The form lives as long as the application object: Qt lets no widget be
    // a child of it, so it is made right after it and released right before.
    std::unique_ptr<TfrmTestLorvan> form;
    try {
        form = std::make_unique<TfrmTestLorvan>();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
        return 1;
    }
    frmTestLorvan = form.get();
    InstallStartupHooks(*form);
    form->show();
    // Closing the form, the last window, ends the loop with 0.
    const int exitCode = Application.exec();
    frmTestLorvan = nullptr;
    return exitCode;
}
