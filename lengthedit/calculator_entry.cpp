#include "lengthedit/calculator_entry.h"

#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {

bool IsReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool IsTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsEquals(const QKeyEvent& key) {
    // Shift is part of it on many layouts.
    return key.text() == QStringLiteral("=") &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Nothing but blanks after `at` in `text`.
bool OnlyBlanksAfter(const QString& text, int at) {
    for (qsizetype i = at; i < text.size(); ++i) {
        if (!text.at(i).isSpace())
            return false;
    }
    return true;
}

// The keys the entry keeps from shortcuts of the window (a dialog's default
// button, an action on Escape): they close the entry.
bool IsClosingKey(const QKeyEvent& key) {
    return IsReturn(key) || key.key() == Qt::Key_Escape;
}

QString NameOf(QWidget* field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TCalculatorEntry::TCalculatorEntry(QLineEdit* field, Reader reader, Taker taker)
    : QLineEdit(field), FField(field), FReader(std::move(reader)), FTaker(std::move(taker)) {
    setFont(field->font());
    setFrame(field->hasFrame());
    setAlignment(field->alignment());
    setTextMargins(field->textMargins());
    setGeometry(field->rect());
    const QString name = NameOf(field);
    setAccessibleName(name.isEmpty() ? tr("Calculator") : tr("Calculator for %1").arg(name));

    // In the window, so that it may stand outside the field (and a cell);
    // it never takes the focus from the entry.
    FEcho = new QLabel(field->window());
    FEcho->setObjectName(QStringLiteral("CalculatorEcho"));
    FEcho->setFocusPolicy(Qt::NoFocus);
    FEcho->setTextFormat(Qt::PlainText);
    FEcho->setFont(field->font());
    FEcho->setMargin(2);
    FEcho->setFrameShape(QFrame::Box);
    FEcho->setAutoFillBackground(true);
    FEcho->setBackgroundRole(QPalette::ToolTipBase);
    FEcho->setForegroundRole(QPalette::ToolTipText);

    connect(this, &QLineEdit::textChanged, this,
            [this] { platform::widgets::GuardedCall([this] { Reread(); }); });
    field->installEventFilter(this);
    Reread();
    show();
    FEcho->show();
    FEcho->raise();
}

TCalculatorEntry::~TCalculatorEntry() {
    delete FEcho.data();
}

void TCalculatorEntry::Reread() {
    const QByteArray utf8 = text().toUtf8();
    FReading = FReader(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    ShowEcho(FromUtf8(FReading.Echo));
}

void TCalculatorEntry::ShowEcho(const QString& echo) {
    if (!FEcho)
        return;
    FEcho->setText(echo);
    PlaceEcho();
    // The echo is what a screen reader is told of the entry: a new
    // description goes to the accessibility bus as it is set.
    if (echo != accessibleDescription())
        setAccessibleDescription(echo);
}

void TCalculatorEntry::PlaceEcho() {
    if (!FEcho || !FField)
        return;
    QWidget* window = FEcho->parentWidget();
    FEcho->adjustSize();
    const QSize size = FEcho->size().boundedTo(window->size());
    // Below the field, or above it where the window ends first.
    QPoint at = FField->mapTo(window, QPoint(0, FField->height()));
    if (at.y() + size.height() > window->height())
        at = FField->mapTo(window, QPoint(0, -size.height()));
    at.setX(qBound(0, at.x(), window->width() - size.width()));
    at.setY(qBound(0, at.y(), window->height() - size.height()));
    FEcho->setGeometry(QRect(at, size));
}

bool TCalculatorEntry::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsClosingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsTab(*static_cast<QKeyEvent*>(event)) && FField) {
        // Tab leaves the field as it would from the field itself: the entry
        // goes without a result and the field moves the focus on.
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QPointer<QLineEdit> field = FField;
        Close(true);
        if (field)
            QCoreApplication::sendEvent(field, &again);
        return true;
    }
    return QLineEdit::event(event);
}

void TCalculatorEntry::keyPressEvent(QKeyEvent* event) {
    if (IsReturn(*event)) {
        platform::widgets::GuardedCall([this] { TakeIn(); });
    } else if (event->key() == Qt::Key_Escape) {
        Close(true);
    } else {
        QLineEdit::keyPressEvent(event);
        // An `=` that ends the text asks for the result, as Return does; the
        // reader takes the text with it. Anywhere else it stays a character
        // the reader refuses.
        if (IsEquals(*event) && !FClosed && OnlyBlanksAfter(text(), cursorPosition()))
            platform::widgets::GuardedCall([this] { TakeIn(); });
    }
    // Nothing goes on to the field underneath: Up would step it, Return
    // or Escape close its cell.
    event->accept();
}

void TCalculatorEntry::TakeIn() {
    Reread();
    std::optional<std::string> refusal;
    if (!FReading.Inches)
        refusal = FReading.Echo;
    else if (FTaker)
        refusal = FTaker(FReading);
    if (refusal) {
        ShowEcho(FromUtf8(*refusal));
        platform::widgets::Beep();
        return;
    }
    Close(true);
    emit TakenIn();
}

void TCalculatorEntry::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The entry's own menu, and another window for a while, leave it open.
    if (FClosed || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason)
        return;
    QPointer<QLineEdit> field = FField;
    Close(false);
    // Leaving the entry is leaving the field: it takes in its own text and
    // reports a refused one as on any other way out.
    if (field && QApplication::focusWidget() != field) {
        QFocusEvent out(QEvent::FocusOut, event->reason());
        QCoreApplication::sendEvent(field, &out);
    }
}

void TCalculatorEntry::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    // The field went out of sight (its cell closed, its page turned); not
    // for a window minimised, which the system hides.
    if (!FClosed && !event->spontaneous())
        Close(false);
}

bool TCalculatorEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FField && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        setGeometry(FField->rect());
        PlaceEcho();
    }
    return QLineEdit::eventFilter(watched, event);
}

void TCalculatorEntry::Close(bool refocus) {
    if (FClosed)
        return;
    FClosed = true;
    if (FField)
        FField->removeEventFilter(this);
    if (FEcho)
        FEcho->hide();
    if (refocus && FField)
        FField->setFocus(Qt::OtherFocusReason);
    hide();
    deleteLater();
}
