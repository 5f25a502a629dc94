#!/usr/bin/python3
"""python-typing: a script typing 1,000 lengths through QTest into a
TMaskLorvan of the Python module lengthedit, against the same script typing
the same keys into a plain PyQt6 QLineEdit with an input mask of the same
shape. Each length is Ctrl+A, then its keys ("5 6 1/2"), then the value read
back (DecInch; the peer's text). Within a repetition the two take turns, who
goes first alternating, each timed on the thread's CPU clock; the ratio is
the median of the repetitions' ratios.

    PYTHONPATH=build-bench/python QT_QPA_PLATFORM=offscreen /usr/bin/python3 bench/python_typing.py [REPETITIONS]

With --only ours (or peer) before the repetitions it types into that one
alone and prints nothing, for timing whole processes from outside
(/usr/bin/time -v), import and start-up included.
"""
import statistics
import sys
import time

from PyQt6.QtCore import Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QLineEdit, QVBoxLayout, QWidget

import lengthedit

LENGTHS = 1000
GOAL = 1.1


def typed_lengths():
    """1,000 lengths as people type them, with the inches they make."""
    fractions = [(0, 1), (1, 2), (1, 4), (3, 4), (1, 8), (5, 8), (3, 16), (15, 16)]
    lengths = []
    for i in range(LENGTHS):
        feet, inches, (numerator, denominator) = (i * 7) % 100, (i * 5) % 12, fractions[i % 8]
        keys = f"{feet} {inches}" + (f" {numerator}/{denominator}" if numerator else "")
        lengths.append((keys, feet * 12 + inches + numerator / denominator))
    return lengths


def window_with(field):
    window = QWidget()
    QVBoxLayout(window).addWidget(field)
    window.show()
    window.activateWindow()
    QTest.qWaitForWindowActive(window)
    field.setFocus()
    QApplication.processEvents()
    return window


def type_into(field, lengths, read):
    start = time.thread_time_ns()
    for keys, _ in lengths:
        QTest.keyClick(field, Qt.Key.Key_A, Qt.KeyboardModifier.ControlModifier)
        QTest.keyClicks(field, keys)
        read()
    return time.thread_time_ns() - start


def peer_field():
    peer = QLineEdit()
    peer.setInputMask("#000 - 00 00/00; ")
    return peer


def only(which, repetitions):
    field = lengthedit.TMaskLorvan() if which == "ours" else peer_field()
    window = window_with(field)
    read = field.DecInch if which == "ours" else field.text
    lengths = typed_lengths()
    for _ in range(repetitions):
        type_into(field, lengths, read)
    window.close()
    return 0


def main(argv):
    app = QApplication.instance() or QApplication(argv[:1])
    if len(argv) > 2 and argv[1] == "--only" and argv[2] in ("ours", "peer"):
        return only(argv[2], int(argv[3]) if len(argv) > 3 else 1)
    repetitions = int(argv[1]) if len(argv) > 1 else 15
    lengths = typed_lengths()
    ours = lengthedit.TMaskLorvan()
    peer = peer_field()
    windows = [window_with(ours), window_with(peer)]

    # Ours takes in every length it is typed, or the figure means nothing.
    for keys, inches in lengths:
        QTest.keyClick(ours, Qt.Key.Key_A, Qt.KeyboardModifier.ControlModifier)
        QTest.keyClicks(ours, keys)
        if ours.DecInch() != inches:
            print(f"python-typing: {keys!r} gave {ours.DecInch()}, not {inches}", file=sys.stderr)
            return 1
    type_into(peer, lengths, peer.text)

    ratios, ours_ns, peer_ns = [], [], []
    for repetition in range(repetitions):
        if repetition % 2 == 0:
            a = type_into(ours, lengths, ours.DecInch)
            b = type_into(peer, lengths, peer.text)
        else:
            b = type_into(peer, lengths, peer.text)
            a = type_into(ours, lengths, ours.DecInch)
        ours_ns.append(a)
        peer_ns.append(b)
        ratios.append(a / b)
    ratios.sort()
    print(f"python-typing: ours/peer = {statistics.median(ratios):.2f} (goal \u2264 {GOAL}) "
          f"spread {ratios[0]:.2f}\u2013{ratios[-1]:.2f} over {repetitions} repetitions")
    keys = sum(len(k) + 1 for k, _ in lengths)
    print(f"python-typing: ours {statistics.median(ours_ns) / 1e6:.1f} ms, "
          f"peer {statistics.median(peer_ns) / 1e6:.1f} ms per {LENGTHS} lengths "
          f"({keys} keys; CPU time, median of {repetitions})")
    for window in windows:
        window.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
