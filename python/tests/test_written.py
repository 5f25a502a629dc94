"""The readers and writers of written lengths, without a widget: lengths
that are not there come back as None, refusals the library throws or returns
with a message raise ELorvanError with that message."""
import math

import pytest

import lengthedit
from lengthedit import BareNumbers, ELorvanError


@pytest.mark.parametrize("text, inches", [
    ("5' 6-1/2\"", 66.5),
    ("5\u2032 6\u00bd\u2033", 66.5),
    ("5 ft. 6 in.", 66.0),
    ("66.5\"", 66.5),
    ("5.5'", 66.0),
    ("-1' 2 1/4\"", -14.25),
    ("1676.4 mm", 66.0),
])
def test_read_length_notation(text, inches):
    assert lengthedit.ReadLengthNotation(text) == inches


@pytest.mark.parametrize("text", ["abc", "5", "5'\t6'", "1,000'", ""])
def test_read_length_notation_gives_none_for_no_length(text):
    assert lengthedit.ReadLengthNotation(text) is None


def test_bare_numbers_count_in_the_unit_given():
    assert lengthedit.ReadLengthNotation("5", bare=BareNumbers.Inches) == 5.0
    assert lengthedit.ReadLengthNotation("5", ".", BareNumbers.Feet) == 60.0


def test_the_decimal_separator_is_given_as_text():
    # A comma separator, as a German user writes decimals.
    assert lengthedit.ReadLengthNotation("66,5\"", ",") == 66.5
    assert lengthedit.WriteLength(66.5, 1, 16, ",") == "66,5\""
    with pytest.raises(ValueError):
        lengthedit.ReadLengthNotation("66.5\"", "..")
    with pytest.raises(ValueError):
        lengthedit.WriteLength(66.5, 1, 16, "\u066b")


def test_metric_lengths_are_told():
    assert lengthedit.WritesAMetricLength("167.64cm")
    assert not lengthedit.WritesAMetricLength("66\"")


def test_write_length_as_a_cell_writes_it():
    assert lengthedit.WriteLength(66.5, 0, 16) == "5' 6 1/2\""
    assert lengthedit.WriteLength(66.5, 0, 16, ".", False) == "66 1/2\""
    assert lengthedit.WriteLength(66.5, 1, 16) == "66.5\""
    assert lengthedit.WriteLength(66.5, 2, 16) == "5.541667'"
    assert lengthedit.WriteLength(66.51, 0, 16) == "5' 6 1/2\""
    assert lengthedit.WriteLength(1e9, 0, 16) is None
    assert lengthedit.WriteLength(math.inf, 1, 16) is None


def test_written_lengths_read_back_onto_the_grid():
    assert lengthedit.ReadWrittenLength("5' 6.03\"", 16) == 66.0
    assert lengthedit.ReadWrittenLength("5' 6.03\"", 32) == 66 + 1 / 32
    assert lengthedit.ReadWrittenLength("1/3\"", 3) == 1 / 3
    assert lengthedit.ReadWrittenLength("abc", 16) is None
    for inches in (66.5, -14.25, 0.0, 1 / 16):
        assert lengthedit.ReadWrittenLength(lengthedit.WriteLength(inches, 0, 16), 16) == inches


def test_cell_length_rounds_or_refuses():
    assert lengthedit.CellLength(66.51, 16) == 66.5
    assert lengthedit.CellLength(math.nan, 16) is None
    assert lengthedit.CellLength(120000.0, 16) is None


def test_plain_numbers():
    assert lengthedit.ReadPlainNumber("66.5") == 66.5
    assert lengthedit.ReadPlainNumber("-3", ",") == -3.0
    assert lengthedit.ReadPlainNumber("66,5", ",") == 66.5
    assert lengthedit.ReadPlainNumber("66.5 in") is None


def test_messages_of_cells_that_hold_no_length():
    assert lengthedit.FullLengthText(119999.97) == "119999.97\""
    message = lengthedit.NoCellLengthMessage(119999.97, 16)
    assert message.startswith("The cell holds 119999.97\"") and "10000 feet" in message


@pytest.mark.parametrize("text, inches", [
    ("5' + 6\"", 66.0),
    ("2 * 3'", 72.0),
    ("(1' + 1') / 4", 6.0),
    ("10\" - 20\"", -10.0),
    ("5' 6 1/2\" =", 66.5),
])
def test_calculator_texts_work_out(text, inches):
    assert lengthedit.EvaluateLengthExpression(text) == inches


def test_bare_numbers_in_a_calculator_text():
    with pytest.raises(ELorvanError, match="a number needs a unit"):
        lengthedit.EvaluateLengthExpression("5 + 1")
    assert lengthedit.EvaluateLengthExpression("5 + 1", ".", BareNumbers.Inches) == 6.0
    assert lengthedit.EvaluateLengthExpression("5 + 1", ".", BareNumbers.Feet) == 72.0
    assert lengthedit.EvaluateLengthExpression("1,5'", ",") == 18.0


@pytest.mark.parametrize("text, message", [
    ("5' +", "a length or number is missing"),
    ("1' * 1'", "an area is not a length"),
    ("(5'", "missing )"),
    ("5 abc", "unknown unit"),
])
def test_calculator_refusals_raise_with_the_reason(text, message):
    with pytest.raises(ELorvanError) as raised:
        lengthedit.EvaluateLengthExpression(text)
    assert message in str(raised.value)


def test_format_the_feet_inch_text():
    assert lengthedit.FormatFeetAndInches(66.5, 16, True, ".") == "   5 -  6  1/ 2"
    assert lengthedit.FormatFeetAndInches(-14.25, 16, True, ".") == "  -1 -  2  1/ 4"
    assert lengthedit.FormatFeetAndInches(66.5, 16, False, ",") == "66,5"
    assert lengthedit.FormatInchesAndFraction(66.5, 16, ".") == "    66  1/ 2"
    # Without a separator the user's is taken.
    separator = lengthedit.DecimalSeparator()
    assert lengthedit.FormatFeetAndInches(66.5, 16, False) == "66" + separator + "5"


def test_read_the_feet_inch_text():
    assert lengthedit.ParseFeetAndInches("   5 -  6  1/ 2") == (66.5, 66.5 / 12)
    with pytest.raises(ELorvanError, match="Inch cannot be greater than 11"):
        lengthedit.ParseFeetAndInches("   5 - 13  0/ 0")
    with pytest.raises(ELorvanError, match="Numerator cannot be greater than 15"):
        lengthedit.ParseFeetAndInches("   0 -  0 18/32", 16)


def test_decimals_with_the_users_separator():
    separator = lengthedit.DecimalSeparator()
    assert len(separator) == 1
    assert lengthedit.DecimalText(1.5) == "1" + separator + "5"
    assert lengthedit.ParseDecimal("1" + separator + "5") == 1.5
    with pytest.raises(lengthedit.EConvertError) as raised:
        lengthedit.ParseDecimal("abc")
    assert "abc" in str(raised.value)
    with pytest.raises(lengthedit.EMathError):
        lengthedit.ParseDecimal("1" + "0" * 400)


def test_exceptions_are_python_exceptions():
    assert issubclass(lengthedit.ELorvanError, ValueError)
    assert issubclass(lengthedit.EConvertError, ValueError)
    assert issubclass(lengthedit.EMathError, ArithmeticError)
    assert issubclass(lengthedit.Error, Exception)
