// The area program as a Qt user would write it from stock widgets: the peer
// of testlorvan for start-up time and memory. Same icon, same start-up hooks.
#include "startup_hooks.h"
#include "stock_form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    StockTestForm form;
    InstallStartupHooks(form);
    form.show();
    return application.exec();
}
