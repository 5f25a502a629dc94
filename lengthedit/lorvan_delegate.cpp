#include "lengthedit/lorvan_delegate.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/lorvan_cell_editor.h"
#include "lengthedit/table/cell_grid_text.h"
#include "lengthedit/table/written_length.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QtCore/qfloat16.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using lengthedit::ELorvanError;

namespace {

std::string Utf8Of(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// A number held in the model, as inches: any integer or floating type, or a
// text that is exactly a number. Bools and characters are no numbers.
std::optional<double> HeldLength(const QVariant& value) {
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
        return lengthedit::ReadPlainNumber(value.toString().toLatin1().toStdString(),
                                           platform::DecimalSeparator());
    default:
        if (value.metaType() == QMetaType::fromType<qfloat16>())
            return static_cast<double>(value.value<qfloat16>());
        return std::nullopt;
    }
}

// The length an editor opens at: an empty cell is one to fill in, from 0
// (left untouched it stays empty).
std::optional<double> OpeningLength(const QVariant& value) {
    if (!value.isValid())
        return 0.0;
    return HeldLength(value);
}

// Why the cell holding `value` opens no editor, or nothing when it opens.
std::optional<std::string> WhyNoEditor(const QVariant& value, std::int32_t roundTo) {
    const std::optional<double> held = OpeningLength(value);
    if (!held) {
        const bool text = value.metaType().id() == QMetaType::QString;
        const QString shown = QStyledItemDelegate().displayText(value, QLocale());
        return lengthedit::NotALengthMessage(Utf8Of(text ? value.toString() : shown), text);
    }
    if (!lengthedit::CellLength(*held, roundTo))
        return lengthedit::NoCellLengthMessage(*held, roundTo, platform::DecimalSeparator());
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
    const std::optional<double> inches = HeldLength(value);
    if (!inches)
        return std::nullopt;
    const std::optional<std::string> text =
        lengthedit::WriteLength(*inches, FMode, FRoundTo, platform::DecimalSeparator());
    if (!text)
        return std::nullopt;
    return QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
}

std::optional<double> TLorvanDelegate::ReadLength(const QString& text) const {
    return lengthedit::ReadWrittenLength(Utf8Of(text), FRoundTo, platform::DecimalSeparator());
}

QString TLorvanDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (const std::optional<QString> text = WrittenLength(value))
        return *text;
    // A number no cell holds as a length is shown in full, so that what the
    // user sees is what the model holds (Qt would round it to six digits).
    const std::optional<double> held = HeldLength(value);
    if (held && std::isfinite(*held))
        return QString::fromStdString(
            lengthedit::FullLengthText(*held, platform::DecimalSeparator()));
    return QStyledItemDelegate::displayText(value, locale);
}

void TLorvanDelegate::CheckLength(double, const QModelIndex&) const {}

double TLorvanDelegate::TakenLength(double inches, const QModelIndex& index) const {
    const std::optional<double> cell = lengthedit::CellLength(inches, FRoundTo);
    if (!cell)
        throw ELorvanError(std::string(lengthedit::kLengthOutOfRangeMessage));
    CheckLength(*cell, index);
    return *cell;
}

void TLorvanDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    // The base writes the display role through displayText, which is the
    // written length whenever the model shows the length it edits.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant length = index.data(Qt::EditRole);
    if (!HeldLength(length))
        return;
    if (length != index.data(Qt::DisplayRole)) {
        option->text = displayText(length, option->locale);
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
    const bool plain = HeldLength(index.data(Qt::EditRole)) && !cell.text.isEmpty() &&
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
    // A value that is no length the cell can hold opens no editor: the user
    // is told why, and the value stays as it is.
    const QVariant value = index.data(Qt::EditRole);
    if (const std::optional<std::string> why = WhyNoEditor(value, FRoundTo)) {
        TApplication::HandleException(std::make_exception_ptr(ELorvanError(*why)));
        return nullptr;
    }
    auto* field = new TLorvanCellEditor(parent);
    try {
        field->SetRoundTo(FRoundTo);
        field->SetMode(FMode);
        field->Open(*OpeningLength(value));
    } catch (...) {
        delete field;
        TApplication::HandleException(std::current_exception());
        return nullptr;
    }
    field->SetCellCheck([this, cell = QPersistentModelIndex(index)](double inches) {
        return TakenLength(inches, cell);
    });
    FEditors.removeAll(nullptr);
    FEditors.append(field);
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
    if (WhyNoEditor(value, FRoundTo))
        return;
    platform::widgets::GuardedCall([&] { field->Open(*OpeningLength(value)); });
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
    if (field->Changed())
        model->setData(index, field->CellLength(), Qt::EditRole);
}

bool TLorvanDelegate::TakeInOpenEditor() {
    FEditors.removeAll(nullptr);
    for (const QPointer<TLorvanCellEditor>& open : std::as_const(FEditors)) {
        TLorvanCellEditor* editor = open.data();
        // A closed editor is hidden until it is deleted.
        if (!editor->isVisible())
            continue;
        if (const std::exception_ptr refusal = editor->TakeIn()) {
            if (!editor->hasFocus())
                editor->SetFocus();
            TApplication::HandleException(refusal);
            return false;
        }
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return true;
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
            PasteIntoCells();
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

QPoint TLorvanDelegate::ShownPosition(const QModelIndex& index) const {
    // Where a table shows a cell: its columns and rows may have been moved.
    if (const auto* table = qobject_cast<const QTableView*>(FView.data()))
        return {table->horizontalHeader()->visualIndex(index.column()),
                table->verticalHeader()->visualIndex(index.row())};
    return {index.column(), index.row()};
}

QModelIndex TLorvanDelegate::CellBeside(const QModelIndex& anchor, int rows, int columns) const {
    if (rows == 0 && columns == 0)
        return anchor;
    const QAbstractItemModel* model = anchor.model();
    if (const auto* table = qobject_cast<const QTableView*>(FView.data())) {
        const QPoint at = ShownPosition(anchor);
        const int row = table->verticalHeader()->logicalIndex(at.y() + rows);
        const int column = table->horizontalHeader()->logicalIndex(at.x() + columns);
        if (row < 0 || column < 0)
            return {};
        return model->index(row, column, anchor.parent());
    }
    return model->index(anchor.row() + rows, anchor.column() + columns, anchor.parent());
}

void TLorvanDelegate::CopyCells() const {
    std::vector<lengthedit::CellText> cells;
    for (const QModelIndex& index : FView->selectionModel()->selectedIndexes()) {
        // Hidden rows and columns (and the children of a collapsed branch)
        // have no place on the screen: what is not shown is not copied.
        if (!FView->visualRect(index).isValid())
            continue;
        const QPoint at = ShownPosition(index);
        cells.push_back({at.y(), at.x(), ShownText(*FView, index).toStdString()});
    }
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(lengthedit::CellGridText(std::move(cells))));
}

QModelIndex TLorvanDelegate::PasteAnchor(bool grid) const {
    const QModelIndex current = FView->currentIndex();
    const QItemSelectionModel* selection = FView->selectionModel();
    if (!grid || selection == nullptr || !selection->isSelected(current))
        return current;
    // A grid goes where a spreadsheet puts it: the top-left selected cell.
    QModelIndex anchor = current;
    QPoint corner = ShownPosition(current);
    for (const QModelIndex& index : selection->selectedIndexes()) {
        const QPoint at = ShownPosition(index);
        if (at.y() < corner.y() || (at.y() == corner.y() && at.x() < corner.x())) {
            anchor = index;
            corner = at;
        }
    }
    return anchor;
}

void TLorvanDelegate::PasteIntoCells() const {
    const std::vector<std::vector<std::string>> grid =
        lengthedit::SplitCellGrid(Utf8Of(QGuiApplication::clipboard()->text()));
    const bool several = grid.size() > 1 || grid.front().size() > 1;
    const QModelIndex anchor = PasteAnchor(several);
    const bool editing = FView->editTriggers() != QAbstractItemView::NoEditTriggers;

    // Every cell is checked before any is written. Persistent indexes follow
    // their rows when a write sorts the view anew.
    std::vector<std::pair<QPersistentModelIndex, double>> writes;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const QModelIndex cell =
                CellBeside(anchor, static_cast<int>(row), static_cast<int>(column));
            const auto* lengths =
                cell.isValid()
                    ? qobject_cast<const TLorvanDelegate*>(FView->itemDelegateForIndex(cell))
                    : nullptr;
            const bool open = lengths != nullptr && editing &&
                              (cell.flags() & Qt::ItemIsEditable) &&
                              FView->visualRect(cell).isValid();
            const std::optional<double> inches =
                open ? lengths->ReadLength(QString::fromStdString(grid[row][column]))
                     : std::nullopt;
            if (!inches) {
                platform::widgets::Beep();
                return;
            }
            try {
                lengths->CheckLength(*inches, cell);
            } catch (const ELorvanError&) {
                platform::widgets::Beep();
                return;
            }
            writes.emplace_back(cell, *inches);
        }
    }
    QAbstractItemModel* model = FView->model();
    std::vector<std::pair<QPersistentModelIndex, QVariant>> before;
    for (const auto& [cell, inches] : writes)
        before.emplace_back(cell, cell.data(Qt::EditRole));
    for (std::size_t at = 0; at < writes.size(); ++at) {
        if (!model->setData(writes[at].first, writes[at].second, Qt::EditRole)) {
            // A model that refuses a write gets back what it held.
            for (std::size_t written = 0; written < at; ++written)
                model->setData(before[written].first, before[written].second, Qt::EditRole);
            platform::widgets::Beep();
            return;
        }
    }
}

// The delegate's meta-object code is compiled here rather than with the rest
// of the library's, so that a program without tables does not link it.
#include "moc_lorvan_delegate.cpp"
