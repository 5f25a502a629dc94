// The same written lengths typed into a length cell of a table: a key typed
// on the cell opens its editor with that key, F2 opens it on the length it
// holds; Return commits the length the text means, or the editor refuses it
// with its message and stays open with the text typed.
#include "message_box_watcher.h"
#include "typed_texts.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <cmath>

namespace {

// A one-row table: a label in column 0 and the length in column 1, the only column with the length
// delegate. Any key or the edit key (F2) opens the editor.
struct LengthCell {
    explicit LengthCell(double inches) {
        auto* item = new QStandardItem;
        item->setData(inches, Qt::EditRole);
        model.appendRow({new QStandardItem("rail"), item});
        view.setModel(&model);
        view.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
        delegate = new TLorvanDelegate(&view);
        view.setItemDelegateForColumn(1, delegate);
        view.resize(400, 200);
        view.show();
        // Key clicks only reach the view once its window is active and it has focus. The current
        // index on the length cell makes the first key open that cell.
        QApplication::setActiveWindow(&view);
        (void)QTest::qWaitForWindowActive(&view);
        view.setFocus();
        view.setCurrentIndex(model.index(0, 1));
        QCoreApplication::processEvents();
    }
    // The open editor of the length cell, or null once it has closed.
    TMaskLorvan* Editor() const {
        return qobject_cast<TMaskLorvan*>(view.indexWidget(model.index(0, 1)));
    }
    // The length the model holds for the cell; what the tests compare after Return.
    double Length() const { return model.index(0, 1).data(Qt::EditRole).toDouble(); }

    QStandardItemModel model;
    QTableView view;
    TLorvanDelegate* delegate = nullptr;
};

} // namespace

class CellTypingTest : public QObject {
    Q_OBJECT

private slots:
    // Each typed text in kTypedTexts, over a cell holding 0 or 30.25, opened by its first key or
    // by F2; the name puts all of these into each row.
    void typedIntoACell_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("showFeet");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("inches");
        QTest::addColumn<double>("held");
        QTest::addColumn<bool>("byF2");
        for (const TypedText& t : kTypedTexts) {
            for (const double held : {0.0, 30.25}) {
                for (const bool byF2 : {false, true}) {
                    const QString name = QString("%1 m%2%3 1/%4 '%5' held %6%7")
                                             .arg(QString::fromUtf8(t.typed))
                                             .arg(t.mode)
                                             .arg(t.showFeet ? "" : " no feet")
                                             .arg(t.roundTo)
                                             .arg(t.separator)
                                             .arg(held)
                                             .arg(byF2 ? " F2" : "");
                    QTest::newRow(name.toUtf8().constData())
                        << QString::fromUtf8(t.typed) << t.mode << t.showFeet << t.roundTo
                        << QChar(t.separator) << t.inches << held << byF2;
                }
            }
        }
    }

    void typedIntoACell() {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(bool, showFeet);
        QFETCH(int, roundTo);
        QFETCH(QChar, separator);
        QFETCH(double, inches);
        QFETCH(double, held);
        QFETCH(bool, byF2);
        // Sets the regional decimal separator for this row only, restoring it when the row ends.
        const platform::ScopedDecimalSeparator point(separator.toLatin1());
        // Counts the message boxes shown, which is how a refusal is seen.
        MessageBoxWatcher boxes;
        LengthCell cell(held);
        // Set before the editor opens, so it opens with this grid, feet setting and mode.
        cell.delegate->SetRoundTo(roundTo);
        cell.delegate->SetShowFeet(showFeet);
        cell.delegate->SetMode(mode);
        if (byF2) {
            QTest::keyClick(&cell.view, Qt::Key_F2);
            QVERIFY(cell.Editor() != nullptr);
            // Focus moves through events, so this waits for it rather than checking once.
            QTRY_VERIFY(cell.Editor()->hasFocus());
            // F2 opens on the length held, all of it selected.
            TypeKeys(cell.Editor(), typed);
        } else {
            // The first key opens the editor and goes into it.
            const QString first = typed.left(1);
            TypeKeys(&cell.view, first);
            QVERIFY(cell.Editor() != nullptr);
            QTRY_VERIFY(cell.Editor()->hasFocus());
            TypeKeys(cell.Editor(), typed.mid(1));
        }
        TMaskLorvan* editor = cell.Editor();
        // Taken before Return so a refusal can be shown to leave the typed text as it was.
        const QString shown = editor->EditText();
        QTest::keyClick(editor, Qt::Key_Return);
        // A NaN in the table marks a text the editor must refuse.
        if (std::isnan(inches)) {
            QTRY_COMPARE(boxes.Boxes().size(), 1);
            // The same editor is still open after its refusal.
            QCOMPARE(cell.Editor(), editor);
            QCOMPARE(editor->EditText(), shown);
            // A refused text leaves the cell's length untouched.
            QCOMPARE(cell.Length(), held);
            return;
        }
        // A committed text closes the editor without a message and stores the expected length.
        QTRY_VERIFY(cell.Editor() == nullptr);
        QCOMPARE(boxes.Boxes().size(), 0);
        QCOMPARE(cell.Length(), inches);
    }
};

int main(int argc, char** argv) {
    // Built before the test object, since every row creates widgets.
    TApplication app(argc, argv);
    CellTypingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cell_typing_test.moc"
