/*
 * Stores the recent paths as one string list under a single key of the default QSettings. Each
 * change reads the list, edits it and writes it back; Remove and DropMissing write only when
 * something was dropped.
 */
#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace cutlist {

namespace {

const char* const kKey = "recentFiles";

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList TRecentFiles::Files() const {
    return QSettings().value(kKey).toStringList();
}

void TRecentFiles::Keep(const QStringList& files) {
    QSettings settings;
    settings.setValue(kKey, files);
}

void TRecentFiles::Add(const QString& path) {
    QStringList files = Files();
    const QString absolute = Absolute(path);
    // Removing first, then prepending, moves a reopened file to the front so it is listed once.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMost)
        files.removeLast();
    Keep(files);
}

void TRecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    if (files.removeAll(Absolute(path)) > 0)
        Keep(files);
}

void TRecentFiles::DropMissing() {
    QStringList files = Files();
    if (files.removeIf([](const QString& file) { return !QFileInfo::exists(file); }) > 0)
        Keep(files);
}

} // namespace cutlist
