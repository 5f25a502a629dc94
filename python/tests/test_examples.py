"""The Python examples: the area form typed into, and the cut-list reader
on lists written as the cut list saves them."""
import importlib.machinery
import os
import subprocess
import sys
import types

import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QRadioButton

import lengthedit

EXAMPLES = os.path.join(os.environ.get("LENGTHEDIT_SOURCE_DIR",
                                       os.path.join(os.path.dirname(__file__), "..", "..")),
                        "examples", "python")


def load(name):
    # The example is loaded from its file, as the program that runs it would.
    path = os.path.join(EXAMPLES, name + ".py")
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module


@pytest.fixture
def form(app):
    made = load("area_form").AreaForm()
    made.show()
    made.activateWindow()
    assert QTest.qWaitForWindowActive(made)
    yield made
    made.close()
    made.deleteLater()


def test_area_form_shows_the_area_of_what_is_typed(form):
    separator = lengthedit.DecimalSeparator()
    form.width_field.setFocus()
    QTest.keyClicks(form.width_field, "5 6")
    QTest.keyClick(form.width_field, Qt.Key.Key_Tab)
    assert form.length_field.hasFocus()
    QTest.keyClicks(form.length_field, "10 0")
    assert form.area_in.text() == "7920"
    assert form.area_ft.text() == "55"
    assert form.dec_in.text() == "66"
    assert form.dec_ft.text() == "5" + separator + "5"


def test_area_form_mode_buttons_switch_the_width_field(form):
    form.width_field.SetDecInch(66.5)

    feet = [b for b in form.findChildren(QRadioButton) if b.text() == "Feet"][0]
    QTest.mouseClick(feet, Qt.MouseButton.LeftButton)
    assert form.width_field.Mode() == lengthedit.TMaskLorvan.LorvanMode.DecimalFeet
    assert form.width_field.text().endswith("FT")
    assert form.width_field.DecInch() == 66.5


def run_reader(tmp_path, text):
    path = tmp_path / "list.csv"
    path.write_bytes(text.encode("utf-8"))
    return subprocess.run([sys.executable, os.path.join(EXAMPLES, "cutlist_area.py"), str(path)],
                          capture_output=True, text=True, env=os.environ.copy())


def test_cutlist_reader_prints_the_total_area(tmp_path):
    done = run_reader(tmp_path, "\ufeffName,Width,Length,Quantity\r\n"
                                "Side,\"11 1/4\"\"\",\"6' 0\"\"\",2\r\n"
                                "\"Shelf, upper\",\"11 1/4\"\"\",\"2' 10 1/2\"\"\",4\r\n"
                                "\r\n"
                                "Piece 1,,,1\r\n")
    assert done.returncode == 0, done.stderr
    # 2 * 11.25 * 72 + 4 * 11.25 * 34.5 square inches.
    area = (2 * 11.25 * 72 + 4 * 11.25 * 34.5) / 144
    separator = lengthedit.DecimalSeparator()
    assert done.stdout == f"{area:.2f}".replace(".", separator) + " sq ft\n"


@pytest.mark.parametrize("text, message", [
    ("Name,Width\r\n", "Line 1: The first line"),
    ("Name,Width,Length,Quantity\r\nA,\"5 13\",1',1\r\n", "Line 2: The width \"5 13\" does not read"),
    ("Name,Width,Length,Quantity\r\nA,0\",1',1\r\n", "Line 2: Width must be more than 0\""),
    ("Name,Width,Length,Quantity\r\nA,1',1'\r\n", "Line 2: 4 fields expected, 3 found"),
    ("Name,Width,Length,Quantity\r\nA,1',1',x\r\n", "Line 2: The quantity \"x\""),
])
def test_cutlist_reader_refuses_what_is_no_cut_list(tmp_path, text, message):
    done = run_reader(tmp_path, text)
    assert done.returncode == 1
    assert message in done.stderr
    assert done.stdout == ""
