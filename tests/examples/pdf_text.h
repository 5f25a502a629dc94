// A PDF read back as text with pdftotext (Debian package poppler-utils), the
// way a test sees what was printed: each page's text laid out in lines, and
// the words with the boxes they take on the page.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <vector>

namespace pdf_text {

// Found when the build was configured.
inline QString Tool() {
    return QStringLiteral(LENGTHEDIT_PDFTOTEXT);
}

// Fails the test, saying what to install, when pdftotext is missing.
#define REQUIRE_PDFTOTEXT()                                                                        \
    do {                                                                                           \
        if (!QFileInfo(pdf_text::Tool()).isExecutable())                                           \
            QFAIL("pdftotext was not found when the build was configured: install Debian's "       \
                  "poppler-utils (scripts/install-deps) and configure again");                     \
    } while (false)

// What pdftotext writes for the file, as UTF-8; empty when it fails.
inline QString Run(const QStringList& options, const QString& path) {
    QProcess tool;
    tool.start(Tool(), options + QStringList{path, "-"});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The text of each page, its lines as they are laid out on it.
inline QStringList Pages(const QString& path) {
    // A form feed ends each page.
    QStringList pages = Run({"-layout", "-enc", "UTF-8"}, path).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.pop_back();
    return pages;
}

struct Word {
    int page = 0; // from 0
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0; // points from the page's top left
};

// Every word of the file with its box.
inline std::vector<Word> Words(const QString& path) {
    const QString xhtml = Run({"-bbox", "-enc", "UTF-8"}, path);
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = -1;
    for (const QRegularExpressionMatch& found : tag.globalMatch(xhtml)) {
        if (found.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        QString text = found.captured(5);
        text.replace("&quot;", "\"").replace("&apos;", "'").replace("&lt;", "<");
        text.replace("&gt;", ">").replace("&amp;", "&");
        words.push_back({page, text, found.captured(1).toDouble(), found.captured(2).toDouble(),
                         found.captured(3).toDouble(), found.captured(4).toDouble()});
    }
    return words;
}

// The lines of the text that hold any, each run of spaces in them made one.
inline QStringList Lines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QChar('\n')))
        if (const QString plain = line.simplified(); !plain.isEmpty())
            lines.push_back(plain);
    return lines;
}

} // namespace pdf_text
