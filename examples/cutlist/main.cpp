// The cut list of a small bookcase, to start from.
#include "cut_list_application.h"
#include "cut_list_form.h"
#include "sample_list.h"

#include "platform/widgets/application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    cutlist::NameApplication();
    TfrmCutList form;
    AddSampleBookcase(form);
    form.show();
    return application.exec();
}
