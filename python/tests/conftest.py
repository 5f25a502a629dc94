"""What the tests of the module lengthedit share: one QApplication under the
offscreen platform, a window with a length field and a plain edit after it,
and a watcher that reads and closes the message boxes the field opens."""
import os

import pytest
from PyQt6.QtCore import QTimer
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QLineEdit, QMessageBox, QVBoxLayout, QWidget

import lengthedit

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication([])


class FieldWindow(QWidget):
    def __init__(self, **properties):
        super().__init__()
        layout = QVBoxLayout(self)
        self.field = lengthedit.TMaskLorvan(self, **properties)
        self.after = QLineEdit(self)
        layout.addWidget(self.field)
        layout.addWidget(self.after)

    def show_with_focus(self):
        self.show()
        self.activateWindow()
        assert QTest.qWaitForWindowActive(self)
        self.field.setFocus()
        QApplication.processEvents()
        assert self.field.hasFocus()


@pytest.fixture
def window(app):
    made = []

    def make(**properties):
        w = FieldWindow(**properties)
        w.show_with_focus()
        made.append(w)
        return w

    yield make
    for w in made:
        w.close()
        w.deleteLater()
    QApplication.processEvents()


class BoxWatcher:
    """Reads the text of every message box that opens, then closes it."""

    def __init__(self):
        self.texts = []
        self.timer = QTimer()
        self.timer.setInterval(0)
        self.timer.timeout.connect(self.poll)
        self.timer.start()

    def poll(self):
        box = QApplication.activeModalWidget()
        if isinstance(box, QMessageBox) and box.isVisible():
            self.texts.append(box.text())
            box.accept()

    def wait_for(self, count, milliseconds=5000):
        waited = 0
        while len(self.texts) < count and waited < milliseconds:
            QTest.qWait(10)
            waited += 10
        return self.texts


@pytest.fixture
def boxes(app):
    watcher = BoxWatcher()
    yield watcher
    watcher.timer.stop()
