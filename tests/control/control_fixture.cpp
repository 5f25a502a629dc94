/*
 * Builds a shown window holding two probed length fields and a plain line edit, each field
 * counting its own OnChange signals; ShowWithFocus must run before real events are sent, and the
 * helpers paste through the clipboard and read a field back as std::string.
 */
#include "control_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

ControlWindow::ControlWindow() : window(std::make_unique<QWidget>()) {
    auto* layout = new QVBoxLayout(window.get());
    field = new ProbedLorvan(window.get());
    other = new ProbedLorvan(window.get());
    plain = new QLineEdit(window.get());
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(plain);
    // Each OnChange bumps that field's own counter, which tests compare before and after events.
    QObject::connect(field, &TMaskEdit::OnChange, [this] { ++field->changes; });
    QObject::connect(other, &TMaskEdit::OnChange, [this] { ++other->changes; });
}

void ControlWindow::ShowWithFocus() {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    (void)QTest::qWaitForWindowActive(window.get());
    field->setFocus(Qt::OtherFocusReason);
    // Delivers the pending focus events before the caller checks hasFocus.
    QCoreApplication::processEvents();
}

void PasteInto(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

std::string Shown(const TMaskLorvan& field) {
    return field.EditText().toLatin1().toStdString();
}
std::string TextOf(const TMaskLorvan& field) {
    return field.Text().toLatin1().toStdString();
}
