// A board's length, typed in feet, inches and fractions, shown in feet too.
#include "lengthedit/mask_lorvan.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* board = new TMaskLorvan;
    auto* feet = new QLabel("0");
    board->SetRoundTo(32); // decimal entries round to 1/32 inch
    form->addRow("Board", board);
    form->addRow("Feet", feet);
    QObject::connect(board, &TMaskLorvan::OnChange,
                     [=] { feet->setText(QString::number(board->DecFt(), 'f', 4)); });
    window.show();
    return app.exec();
}
