#include "lengthedit/lorvan_delegate.h"

#include "lengthedit/core/cell_grid_text.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/written_length.h"
#include "lengthedit/lorvan_cell_editor.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"
#include "platform/widgets/guarded_call.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using lengthedit::ELorvanError;

namespace {

// A number held in the model; texts are not taken for lengths.
std::optional<double> LengthOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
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

// The text of a cell as the view shows it, through whichever delegate.
QString ShownText(const QAbstractItemView& view, const QModelIndex& index) {
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    if (const auto* lengths = qobject_cast<const TLorvanDelegate*>(delegate)) {
        if (const std::optional<QString> text = lengths->WrittenLength(index.data(Qt::EditRole)))
            return *text;
    }
    const QVariant shown = index.data(Qt::DisplayRole);
    if (const auto* styled = qobject_cast<const QStyledItemDelegate*>(delegate))
        return styled->displayText(shown, view.locale());
    return shown.toString();
}

} // namespace

TLorvanDelegate::TLorvanDelegate(QObject* parent)
    : QStyledItemDelegate(parent), FView(qobject_cast<QAbstractItemView*>(parent)) {
    if (FView)
        FView->installEventFilter(this);
}

void TLorvanDelegate::SetRoundTo(int value) {
    if (value == FRoundTo)
        return;
    // What the editor takes, so that every cell opens.
    lengthedit::CheckRoundToLimits(value);
    FRoundTo = value;
    if (FView)
        FView->viewport()->update();
}

void TLorvanDelegate::SetMode(int value) {
    if (value == FMode)
        return;
    if (value < lengthedit::kFeetInchMode || value > lengthedit::kDecimalFeetMode)
        throw ELorvanError(std::string(lengthedit::kModeOutOfRangeMessage));
    FMode = value;
    if (FView)
        FView->viewport()->update();
}

std::optional<QString> TLorvanDelegate::WrittenLength(const QVariant& value) const {
    const std::optional<double> inches = LengthOf(value);
    if (!inches)
        return std::nullopt;
    const std::optional<std::string> text =
        lengthedit::WriteLength(*inches, FMode, FRoundTo, platform::DecimalSeparator());
    if (!text)
        return std::nullopt;
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
}

std::optional<double> TLorvanDelegate::ReadLength(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    return lengthedit::ReadWrittenLength(std::string_view(utf8.constData(), utf8.size()), FRoundTo,
                                         platform::DecimalSeparator());
}

QString TLorvanDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (const std::optional<QString> text = WrittenLength(value))
        return *text;
    return QStyledItemDelegate::displayText(value, locale);
}

void TLorvanDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    // The base writes the display role through displayText, which is the
    // written length whenever the model shows the length it edits.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant length = index.data(Qt::EditRole);
    if (!LengthOf(length))
        return;
    if (length != index.data(Qt::DisplayRole)) {
        const std::optional<QString> text = WrittenLength(length);
        if (!text)
            return;
        option->text = *text;
        option->features |= QStyleOptionViewItem::HasDisplay;
    }
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

const QStaticText& TLorvanDelegate::LaidOut(const QString& text, const QFont& font) const {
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

void TLorvanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // Style sheets draw text their own way.
    const bool plain = LengthOf(index.data(Qt::EditRole)) && !cell.text.isEmpty() &&
                       std::strcmp(style->metaObject()->className(), "QStyleSheetStyle") != 0;
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStaticText& text = LaidOut(cell.text, cell.font);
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
    auto* field = new TLorvanCellEditor(parent);
    try {
        field->SetRoundTo(FRoundTo);
        field->SetMode(FMode);
        // A length the field cannot hold opens no editor: the user is told.
        field->Open(LengthOf(index.data(Qt::EditRole)).value_or(0.0));
    } catch (...) {
        delete field;
        TApplication::HandleException(std::current_exception());
        return nullptr;
    }
    // Clicks into other cells wait while the entry is refused.
    parent->installEventFilter(const_cast<TLorvanDelegate*>(this));
    return field;
}

void TLorvanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = dynamic_cast<TLorvanCellEditor*>(editor);
    if (field == nullptr)
        return;
    platform::widgets::GuardedCall(
        [&] { field->Open(LengthOf(index.data(Qt::EditRole)).value_or(0.0)); });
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
        TApplication::HandleException(refusal);
        return;
    }
    // Opening a cell and leaving it leaves a length off the grid as it was.
    if (field->Typed())
        model->setData(index, field->DecInch(), Qt::EditRole);
}

bool TLorvanDelegate::eventFilter(QObject* object, QEvent* event) {
    // A view that is being destroyed is no view any more (its focus goes
    // while ~QWidget runs): nothing of it may be used then.
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (view != nullptr && view == FView)
        return ViewEvent(event);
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

bool TLorvanDelegate::ViewEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key->matches(QKeySequence::Copy) && SelectionHasLengths();
    const bool paste = key->matches(QKeySequence::Paste) && ServesCurrentCell();
    if (!copy && !paste)
        return false;
    // Ours to handle, even where a shortcut of the window has the same keys.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (copy)
            CopyCells();
        else
            PasteIntoCell();
    }
    return true;
}

bool TLorvanDelegate::SelectionHasLengths() const {
    const QItemSelectionModel* selection = FView->selectionModel();
    if (selection == nullptr)
        return false;
    for (const QModelIndex& index : selection->selectedIndexes())
        if (qobject_cast<TLorvanDelegate*>(FView->itemDelegateForIndex(index)) != nullptr)
            return true;
    return false;
}

bool TLorvanDelegate::ServesCurrentCell() const {
    const QModelIndex current = FView->currentIndex();
    return current.isValid() && FView->itemDelegateForIndex(current) == this;
}

void TLorvanDelegate::CopyCells() const {
    std::vector<lengthedit::CellText> cells;
    for (const QModelIndex& index : FView->selectionModel()->selectedIndexes())
        cells.push_back({index.row(), index.column(), ShownText(*FView, index).toStdString()});
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(lengthedit::CellGridText(std::move(cells))));
}

void TLorvanDelegate::PasteIntoCell() const {
    const QModelIndex cell = FView->currentIndex();
    const std::optional<double> inches = ReadLength(QGuiApplication::clipboard()->text());
    const bool editable = (cell.flags() & Qt::ItemIsEditable) &&
                          FView->editTriggers() != QAbstractItemView::NoEditTriggers;
    if (!inches || !editable || !FView->model()->setData(cell, *inches, Qt::EditRole))
        QApplication::beep();
}

// The delegate's meta-object code is compiled here rather than with the rest
// of the library's, so that a program without tables does not link it.
#include "moc_lorvan_delegate.cpp"
