// What a TLorvanDelegate holds, behind the d-pointer of the public class, so
// that a member added here changes neither the size nor the layout of
// TLorvanDelegate. Inside the library only: this header is not installed,
// and no installed header includes it.
#pragma once

#include "lengthedit/core/field_format.h"
#include "lengthedit/written/length_limits.h"

#include <QAbstractItemView>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStaticText>
#include <QString>

#include <cstdint>

class TLorvanCellEditor;

class TLorvanDelegatePrivate {
public:
    explicit TLorvanDelegatePrivate(QAbstractItemView* view) : FView(view) {}

    // Mode, RoundTo and ShowFeet with the user's decimal separator: how the
    // cells write and read their lengths.
    lengthedit::FieldFormat Format() const;
    // `text` laid out once in `font` and kept, since a screen is painted
    // again and again.
    const QStaticText& LaidOut(const QString& text, const QFont& font);

    std::int32_t FRoundTo = 16;
    std::int32_t FMode = 0;
    lengthedit::LengthLimits FLimits;
    bool FShowFeet = true;
    QPointer<QAbstractItemView> FView;
    QList<QPointer<TLorvanCellEditor>> FEditors;
    QHash<QString, QStaticText> FLaidOut;
    QFont FLaidOutFont;
};
