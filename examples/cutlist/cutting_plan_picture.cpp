// Writes the picture of the cutting plan in the README: the sample bookcase
// laid out on the default boards, the view drawn offscreen into a PNG.
//   QT_QPA_PLATFORM=offscreen cutting_plan_picture cutting-plan.png
#include "cut_list_form.h"
#include "cutting_plan_view.h"
#include "sample_list.h"

#include <QApplication>
#include <QImage>
#include <QTextStream>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Usage: cutting_plan_picture <file.png>\n";
        return 2;
    }
    TfrmCutList form;
    AddSampleBookcase(form);
    // Out of its dock, alone at the picture's size.
    std::unique_ptr<TCuttingPlanView> view(form.viewCuttingPlan);
    view->setParent(nullptr);
    view->resize(720, 370);
    view->show();
    QApplication::processEvents();
    if (!view->grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "Cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
