// The cut lists opened or saved lately, newest first, kept in the user's
// settings (QSettings, the organization and application names of
// cut_list_application.h) from one run of the program to the next.
#pragma once

#include <QString>
#include <QStringList>

namespace cutlist {

class TRecentFiles {
public:
    // How many are kept.
    static constexpr int kMost = 8;

    // Newest first, as absolute paths.
    QStringList Files() const;
    // The file goes first, once; the oldest beyond kMost are dropped.
    void Add(const QString& path);
    void Remove(const QString& path);
    // Drops the files that are no longer there.
    void DropMissing();

private:
    void Keep(const QStringList& files);
};

} // namespace cutlist
