// TLorvanDelegate: lengths in Qt's item views. The model holds a length as a
// double number of inches in its edit role; the cell shows it as a written
// length (5' 6 1/2", 66.5", 5.541667') and edits it in a TMaskLorvan.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <cstdint>
#include <optional>

class QAbstractItemView;

class TLorvanDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_PROPERTY(int RoundTo READ RoundTo WRITE SetRoundTo)
    Q_PROPERTY(int Mode READ Mode WRITE SetMode)

public:
    // With a view as parent, Ctrl+C on the view copies the selected cells as
    // text (the written lengths for the cells of this delegate) and Ctrl+V
    // puts a written length into the current cell, or beeps.
    explicit TLorvanDelegate(QObject* parent = nullptr);

    // Lengths are shown, edited and pasted to the nearest 1/RoundTo inch;
    // 1 to 99, default 16.
    int RoundTo() const { return FRoundTo; }
    // The editor's mode, and the unit cells are written in: 0 feet and
    // inches (default), 1 decimal inches, 2 decimal feet.
    int Mode() const { return FMode; }
    // Writers: a value out of range is refused with ELorvanError and
    // changes nothing.
    void SetRoundTo(int value);
    void SetMode(int value);

    // The written length of a model value: nothing for a value that is no
    // number, or a length the field cannot hold.
    std::optional<QString> WrittenLength(const QVariant& value) const;
    // The length a pasted text writes, rounded to 1/RoundTo inch; nothing
    // when it is no written length or one the field cannot hold.
    std::optional<double> ReadLength(const QString& text) const;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    // As the style paints a cell; a written length that fits is drawn from
    // text laid out once and kept, since a screen is painted again and again.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Writes the editor's length in inches to the edit role, if the user
    // changed it; a refused entry writes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    // The text comes from the edit role, right-aligned like any number.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool EditorEvent(class TLorvanCellEditor* editor, QEvent* event);
    bool ViewportEvent(QWidget* viewport, QEvent* event) const;
    bool ViewEvent(QEvent* event);
    // The text of the selected cells, and a paste into the current cell.
    void CopyCells() const;
    void PasteIntoCell() const;
    bool SelectionHasLengths() const;
    bool ServesCurrentCell() const;

    const QStaticText& LaidOut(const QString& text, const QFont& font) const;

    std::int32_t FRoundTo = 16;
    std::int32_t FMode = 0;
    QPointer<QAbstractItemView> FView;
    mutable QHash<QString, QStaticText> FLaidOut;
    mutable QFont FLaidOutFont;
};
