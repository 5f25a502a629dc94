#!/usr/bin/python3
"""Prints the total area of the pieces of a cut list saved by the cut-list
example (examples/cutlist/README.md: Name,Width,Length,Quantity, sizes written
as lengths), without a window:

    PYTHONPATH=build/python /usr/bin/python3 examples/python/cutlist_area.py LIST.csv

Sizes are read as a cell reads a paste, to the nearest 1/16 inch, with the
user's decimal separator; a piece without both sizes adds nothing. A file that
is no cut list is refused with the line and the reason, exit code 1.
"""
import csv
import sys

import lengthedit

ROUND_TO = 16
MOST_PIECES = 9999


class Refused(Exception):
    pass


def read_size(text, what, line):
    if text == "":
        return None
    inches = lengthedit.ReadWrittenLength(text, ROUND_TO, lengthedit.DecimalSeparator())
    if inches is None:
        raise Refused(f'Line {line}: The {what} "{text}" does not read as a length.')
    if inches <= 0:
        raise Refused(f'Line {line}: {what.capitalize()} must be more than 0".')
    return inches


def total_square_feet(path):
    square_inches = 0.0
    with open(path, encoding="utf-8-sig", newline="") as file:
        rows = csv.reader(file, strict=True)
        if next(rows, None) != ["Name", "Width", "Length", "Quantity"]:
            raise Refused("Line 1: The first line is not Name,Width,Length,Quantity.")
        for row in rows:
            line = rows.line_num
            if row in ([], [""]):
                continue
            if len(row) != 4:
                raise Refused(f"Line {line}: 4 fields expected, {len(row)} found.")
            width, length = read_size(row[1], "width", line), read_size(row[2], "length", line)
            quantity = row[3]
            if quantity and not (quantity.isascii() and quantity.isdigit()
                                 and int(quantity) <= MOST_PIECES):
                raise Refused(f'Line {line}: The quantity "{quantity}" is not a whole number '
                              f"from 0 to {MOST_PIECES}.")
            if width is not None and length is not None and quantity:
                square_inches += width * length * int(quantity)
    return square_inches / 144.0


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} CUT-LIST.csv", file=sys.stderr)
        return 2
    try:
        area = total_square_feet(argv[1])
    except (Refused, csv.Error, UnicodeDecodeError, OSError) as refusal:
        print(f"{argv[1]}: {refusal}", file=sys.stderr)
        return 1
    print(f"{area:.2f}".replace(".", lengthedit.DecimalSeparator()) + " sq ft")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
