"""TLorvanDelegate from Python: cells of a table written as lengths, and a
length typed into a cell's editor with real keys."""
import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtGui import QStandardItem, QStandardItemModel
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QTableView

import lengthedit
from lengthedit import ELorvanError, TLorvanDelegate, TMaskLorvan


@pytest.fixture
def table(app):
    model = QStandardItemModel(2, 1)
    for row, inches in enumerate((66.5, 12.0)):
        item = QStandardItem()
        item.setData(inches, Qt.ItemDataRole.EditRole)
        model.setItem(row, 0, item)
    view = QTableView()
    view.setModel(model)
    delegate = TLorvanDelegate(view)
    view.setItemDelegateForColumn(0, delegate)
    view.show()
    view.activateWindow()
    assert QTest.qWaitForWindowActive(view)
    yield view, model, delegate
    view.close()
    view.deleteLater()
    QApplication.processEvents()


def test_cells_are_written_lengths(table):
    view, model, delegate = table
    assert delegate.displayText(66.5, view.locale()) == "5' 6 1/2\""
    assert delegate.WrittenLength(66.5) == "5' 6 1/2\""
    assert delegate.WrittenLength("abc") is None
    assert delegate.ReadLength("5' 6-1/2\"") == 66.5
    assert delegate.ReadLength("abc") is None


def test_delegate_properties_and_refused_writes(app):
    delegate = TLorvanDelegate(RoundTo=8, Mode=1)
    assert delegate.property("RoundTo") == 8 and delegate.RoundTo() == 8
    assert delegate.Mode() == 1
    assert delegate.WrittenLength(66.5) == "66" + lengthedit.DecimalSeparator() + "5\""
    with pytest.raises(ELorvanError, match="RoundTo"):
        delegate.SetRoundTo(0)
    with pytest.raises(ELorvanError, match="Mode"):
        delegate.SetMode(3)
    assert (delegate.RoundTo(), delegate.Mode()) == (8, 1)
    delegate.SetMinimum(1.0)
    assert delegate.Minimum() == 1.0


def test_a_length_typed_into_a_cell_goes_into_the_model(table):
    view, model, delegate = table
    index = model.index(1, 0)
    view.setCurrentIndex(index)
    view.edit(index)
    QApplication.processEvents()
    editor = QApplication.focusWidget()
    assert isinstance(editor, TMaskLorvan)
    QTest.keyClick(editor, Qt.Key.Key_A, Qt.KeyboardModifier.ControlModifier)
    QTest.keyClicks(editor, "5 6 1/2")
    QTest.keyClick(editor, Qt.Key.Key_Return)
    QApplication.processEvents()
    assert model.data(index, Qt.ItemDataRole.EditRole) == 66.5
    assert delegate.TakeInOpenEditor()
