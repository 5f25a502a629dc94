#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/lorvan_delegate_p.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/lorvan_cell_editor.h"
#include "lengthedit/lorvan_table_clipboard.h"
#include "lengthedit/written/length_limits.h"
#include "lengthedit/written/written_length.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_call.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QtCore/qfloat16.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

using lengthedit::ELorvanError;

namespace {

std::string Utf8Of(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// A number held in the model, as inches: any integer or floating type, or a
// text that is exactly a number, with "." or `separator` for its point.
// Bools and characters are no numbers.
std::optional<double> HeldLength(const QVariant& value, char separator) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toDouble();
    case QMetaType::QString:
        // In Latin-1, as the separator is; any other character is no digit.
        return lengthedit::ReadPlainNumber(value.toString().toLatin1().toStdString(), separator);
    default:
        if (value.metaType() == QMetaType::fromType<qfloat16>())
            return static_cast<double>(value.value<qfloat16>());
        return std::nullopt;
    }
}

// The length an editor opens at: an empty cell is one to fill in, from 0
// (left untouched it stays empty).
std::optional<double> OpeningLength(const QVariant& value, char separator) {
    if (!value.isValid())
        return 0.0;
    return HeldLength(value, separator);
}

// Why the cell holding `value` opens no editor, or nothing when it opens.
std::optional<std::string> WhyNoEditor(const QVariant& value,
                                       const lengthedit::FieldFormat& format) {
    const std::optional<double> held = OpeningLength(value, format.DecimalSeparator);
    if (!held) {
        const bool text = value.metaType().id() == QMetaType::QString;
        const QString shown = QStyledItemDelegate().displayText(value, QLocale());
        return lengthedit::NotALengthMessage(Utf8Of(text ? value.toString() : shown), text);
    }
    if (!lengthedit::CellLength(*held, format.RoundTo))
        return lengthedit::NoCellLengthMessage(*held, format.RoundTo, format.DecimalSeparator);
    return std::nullopt;
}

bool IsMouseButtonEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Emits the delegate's Refused with the text of `refusal`'s box; none for
// EAbort.
void TellRefusal(const TLorvanDelegate* delegate, const std::exception_ptr& refusal) {
    if (const std::optional<QString> text = TApplication::ErrorText(refusal))
        platform::widgets::GuardedCall(
            [&] { emit const_cast<TLorvanDelegate*>(delegate)->Refused(*text); });
}

} // namespace

// --- the delegate's state ---------------------------------------------------

lengthedit::FieldFormat TLorvanDelegatePrivate::Format() const {
    // The one place the delegate reads the user's separator: the cells'
    // texts, the bounds' messages and the editors all take it from here.
    lengthedit::FieldFormat format;
    format.Mode = FMode;
    format.RoundTo = FRoundTo;
    format.ShowFeet = FShowFeet;
    format.DecimalSeparator = platform::DecimalSeparator();
    return format;
}

const QStaticText& TLorvanDelegatePrivate::LaidOut(const QString& text, const QFont& font) {
    // A few screens' worth; a table of other lengths starts afresh.
    constexpr qsizetype kKept = 1024;
    if (font != FLaidOutFont || FLaidOut.size() >= kKept) {
        FLaidOut.clear();
        FLaidOutFont = font;
    }
    auto found = FLaidOut.find(text);
    if (found == FLaidOut.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = FLaidOut.insert(text, laidOut);
    }
    return *found;
}

// --- the delegate ------------------------------------------------------------

TLorvanDelegate::TLorvanDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      d(std::make_unique<TLorvanDelegatePrivate>(qobject_cast<QAbstractItemView*>(parent))) {
    if (d->FView)
        new TLorvanTableClipboard(d->FView, this);
}

TLorvanDelegate::~TLorvanDelegate() = default;

int TLorvanDelegate::RoundTo() const {
    return d->FRoundTo;
}

int TLorvanDelegate::Mode() const {
    return d->FMode;
}

bool TLorvanDelegate::ShowFeet() const {
    return d->FShowFeet;
}

double TLorvanDelegate::Minimum() const {
    return d->FLimits.Minimum;
}

double TLorvanDelegate::Maximum() const {
    return d->FLimits.Maximum;
}

void TLorvanDelegate::SetRoundTo(int value) {
    if (value == d->FRoundTo)
        return;
    // What the editor takes, so that every cell opens.
    lengthedit::CheckRoundToLimits(value);
    d->FRoundTo = value;
    if (d->FView)
        d->FView->viewport()->update();
}

void TLorvanDelegate::SetMinimum(double value) {
    lengthedit::SetMinimum(d->FLimits, value);
}

void TLorvanDelegate::SetMaximum(double value) {
    lengthedit::SetMaximum(d->FLimits, value);
}

void TLorvanDelegate::SetMode(int value) {
    if (value == d->FMode)
        return;
    if (value < lengthedit::kFeetInchMode || value > lengthedit::kDecimalFeetMode)
        throw ELorvanError(std::string(lengthedit::kModeOutOfRangeMessage));
    d->FMode = value;
    if (d->FView)
        d->FView->viewport()->update();
}

void TLorvanDelegate::SetShowFeet(bool value) {
    if (value == d->FShowFeet)
        return;
    d->FShowFeet = value;
    if (d->FView)
        d->FView->viewport()->update();
}

std::optional<QString> TLorvanDelegate::WrittenLength(const QVariant& value) const {
    const lengthedit::FieldFormat format = d->Format();
    const std::optional<double> inches = HeldLength(value, format.DecimalSeparator);
    if (!inches)
        return std::nullopt;
    // In the unit the editor's display shows.
    const std::optional<std::string> text = lengthedit::WrittenText(*inches, format);
    if (!text)
        return std::nullopt;
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
}

std::optional<double> TLorvanDelegate::ReadLength(const QString& text) const {
    return lengthedit::ReadWrittenLength(Utf8Of(text), d->FRoundTo, d->Format().DecimalSeparator);
}

QString TLorvanDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (const std::optional<QString> text = WrittenLength(value))
        return *text;
    // A number no cell holds as a length is shown in full, so that what the
    // user sees is what the model holds (Qt would round it to six digits).
    const char separator = d->Format().DecimalSeparator;
    const std::optional<double> held = HeldLength(value, separator);
    if (held && std::isfinite(*held))
        return QString::fromStdString(lengthedit::FullLengthText(*held, separator));
    return QStyledItemDelegate::displayText(value, locale);
}

void TLorvanDelegate::CheckLength(double, const QModelIndex&) const {}

double TLorvanDelegate::TakenLength(double inches, const QModelIndex& index) const {
    const std::optional<double> cell = lengthedit::CellLength(inches, d->FRoundTo);
    if (!cell)
        throw ELorvanError(std::string(lengthedit::kLengthOutOfRangeMessage));
    CheckTaken(*cell, index);
    return *cell;
}

void TLorvanDelegate::CheckTaken(double inches, const QModelIndex& index) const {
    if (std::optional<std::string> refusal =
            lengthedit::LimitsRefusal(inches, d->FLimits, d->Format()))
        throw ELorvanError(std::move(*refusal));
    CheckLength(inches, index);
}

void TLorvanDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    // The base writes the display role through displayText, which is the
    // written length whenever the model shows the length it edits.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant length = index.data(Qt::EditRole);
    if (!HeldLength(length, d->Format().DecimalSeparator))
        return;
    if (length != index.data(Qt::DisplayRole)) {
        option->text = displayText(length, option->locale);
        option->features |= QStyleOptionViewItem::HasDisplay;
    }
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TLorvanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Style sheets draw text their own way.
    const bool plain = HeldLength(index.data(Qt::EditRole), d->Format().DecimalSeparator) &&
                       !cell.text.isEmpty() &&
                       std::strcmp(style->metaObject()->className(), "QStyleSheetStyle") != 0;
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStaticText& text = d->LaidOut(cell.text, cell.font);
    // The cell as the style draws it, all but the text, and the place where
    // the style puts text (which, being one line that fits, never wraps).
    cell.text.clear();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                               .adjusted(margin, 0, -margin, 0);
    const QSizeF extent = text.size();
    if (extent.width() > textRect.width() || extent.height() > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index); // elided by the style
        return;
    }
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QColor ink = cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    painter->save();
    painter->setPen(ink);
    painter->setFont(cell.font);
    const Qt::Alignment align = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    qreal x = textRect.x();
    if (align & Qt::AlignRight)
        x += textRect.width() - extent.width();
    else if (align & Qt::AlignHCenter)
        x += (textRect.width() - extent.width()) / 2;
    // Across, to the fraction of a pixel as a text line aligns; down, to the
    // whole pixel above, as the style places a line in its rectangle.
    qreal y = textRect.y();
    if (align & Qt::AlignBottom)
        y += textRect.height() - extent.height();
    else if (align & Qt::AlignVCenter)
        y += std::floor((textRect.height() - extent.height()) / 2);
    painter->drawStaticText(QPointF(x, y), text);
    painter->restore();
}

QWidget* TLorvanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    // A value that is no length the cell can hold opens no editor: the user
    // is told why, and the value stays as it is.
    const QVariant value = index.data(Qt::EditRole);
    const lengthedit::FieldFormat format = d->Format();
    if (const std::optional<std::string> why = WhyNoEditor(value, format)) {
        TApplication::HandleException(std::make_exception_ptr(ELorvanError(*why)));
        return nullptr;
    }
    auto* field = new TLorvanCellEditor(parent);
    try {
        field->SetRoundTo(d->FRoundTo);
        field->SetMode(d->FMode);
        field->SetShowFeet(d->FShowFeet);
        // The Maximum first: the field's own Minimum lies below any, and
        // this Minimum below this Maximum, so neither moves the other.
        field->SetMaximum(d->FLimits.Maximum);
        field->SetMinimum(d->FLimits.Minimum);
        field->Open(*OpeningLength(value, format.DecimalSeparator));
    } catch (...) {
        delete field;
        TApplication::HandleException(std::current_exception());
        return nullptr;
    }
    // Leaving the editor with its entry refused is told by the field itself.
    connect(field, &TMaskLorvan::Refused, this, &TLorvanDelegate::Refused);
    field->SetCellCheck([this, cell = QPersistentModelIndex(index)](double inches) {
        return TakenLength(inches, cell);
    });
    d->FEditors.removeAll(nullptr);
    d->FEditors.append(field);
    // Clicks into other cells wait while the entry is refused.
    parent->installEventFilter(const_cast<TLorvanDelegate*>(this));
    return field;
}

void TLorvanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = dynamic_cast<TLorvanCellEditor*>(editor);
    // What the user typed is not thrown away for a value written meanwhile;
    // a value that is no length leaves the editor as it was.
    if (field == nullptr || field->Edited())
        return;
    const QVariant value = index.data(Qt::EditRole);
    const lengthedit::FieldFormat format = d->Format();
    if (WhyNoEditor(value, format))
        return;
    platform::widgets::GuardedCall(
        [&] { field->Open(*OpeningLength(value, format.DecimalSeparator)); });
}

void TLorvanDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    auto* field = dynamic_cast<TLorvanCellEditor*>(editor);
    if (field == nullptr)
        return;
    if (const std::exception_ptr refusal = field->TakeIn()) {
        // Only the view itself commits a refused entry, as it moves on and
        // closes the editor: say so once, and nothing is written.
        field->Dismiss();
        TellRefusal(this, refusal);
        TApplication::HandleException(refusal);
        return;
    }
    // Opening a cell and leaving it leaves a length off the grid as it was.
    if (field->Changed())
        model->setData(index, field->CellLength(), Qt::EditRole);
}

bool TLorvanDelegate::TakeInOpenEditor() {
    d->FEditors.removeAll(nullptr);
    for (const QPointer<TLorvanCellEditor>& open : std::as_const(d->FEditors)) {
        TLorvanCellEditor* editor = open.data();
        // A closed editor is hidden until it is deleted.
        if (!editor->isVisible())
            continue;
        if (const std::exception_ptr refusal = editor->TakeIn()) {
            if (!editor->hasFocus())
                editor->SetFocus();
            TellRefusal(this, refusal);
            TApplication::HandleException(refusal);
            return false;
        }
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return true;
}

bool TLorvanDelegate::eventFilter(QObject* object, QEvent* event) {
    // The view's own keys are its clipboard's; the delegate watches its
    // editors and the viewport they open in.
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view != nullptr && view == d->FView)
        return false;
    if (auto* editor = dynamic_cast<TLorvanCellEditor*>(object))
        return EditorEvent(editor, event);
    if (object->isWidgetType())
        return ViewportEvent(static_cast<QWidget*>(object), event);
    return false;
}

bool TLorvanDelegate::EditorEvent(TLorvanCellEditor* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel)) {
            editor->Dismiss();
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                   key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (const std::exception_ptr refusal = editor->TakeIn()) {
                TellRefusal(this, refusal);
                TApplication::HandleException(refusal);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut && editor->TakeIn()) {
        // The field reports its refused entry itself and takes the focus
        // back; the editor stays open either way.
        return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool TLorvanDelegate::ViewportEvent(QWidget* viewport, QEvent* event) const {
    if (!IsMouseButtonEvent(*event))
        return false;
    // Not by the focus: while the refusal is shown it is elsewhere.
    for (TLorvanCellEditor* editor :
         viewport->findChildren<TLorvanCellEditor*>(Qt::FindDirectChildrenOnly))
        if (editor->isVisible() && editor->TakeIn())
            return true;
    return false;
}

// The delegate's meta-object code is compiled here rather than with the rest
// of the library's, so that a program without tables does not link it.
#include "moc_lorvan_delegate.cpp"
