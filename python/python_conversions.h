// What the bindings hand between Python and the library: texts as UTF-8 or
// Latin-1 bytes as each function reads them, a length or a text that may be
// missing as a float or str or None, a decimal separator as one character.
#pragma once

#include <Python.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace lengthedit::python {

inline std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromUtf8(const std::string& utf8Text) {
    return QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
}

// The control's own texts are single bytes, as its masks hold them.
inline std::string Latin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// None for no length.
inline PyObject* FloatOrNone(const std::optional<double>& value) {
    if (!value)
        Py_RETURN_NONE;
    return PyFloat_FromDouble(*value);
}

// None for no text.
inline PyObject* TextOrNone(const std::optional<std::string>& utf8Text) {
    if (!utf8Text)
        Py_RETURN_NONE;
    return PyUnicode_FromStringAndSize(utf8Text->data(), static_cast<Py_ssize_t>(utf8Text->size()));
}

// The separator of decimals a reader or writer takes: one Latin-1
// character. False, with ValueError raised, for any other text.
inline bool Separator(const QString& text, char& separator) {
    if (text.size() != 1 || text.at(0).unicode() > 0xFF || text.at(0).unicode() == 0) {
        PyErr_SetString(PyExc_ValueError, "a decimal separator is one Latin-1 character");
        return false;
    }
    separator = static_cast<char>(text.at(0).unicode());
    return true;
}

} // namespace lengthedit::python
