// The state of a TMaskEdit and the steps between its engine and the line
// edit underneath. Not installed: the engine's types and the field's members
// stay out of what a program compiled against mask_edit.h depends on.
#pragma once

#include "platform/mask/mask_engine.h"
#include "platform/widgets/mask_edit.h"

#include <QMetaObject>
#include <QString>

class QKeyEvent;
class QPoint;

class TMaskEditPrivate {
    Q_DECLARE_PUBLIC(TMaskEdit)

public:
    explicit TMaskEditPrivate(TMaskEdit* edit) : q_ptr(edit) {}

    platform::mask::Selection CurrentSelection() const;
    // Shows the engine's characters in the line edit, with `selection`.
    void Show(platform::mask::Selection selection);
    // After a write by the program: shows the characters, cursor at the start.
    void ShowWritten(bool changed);
    // After a user's edit: shows it, then reports a change.
    void ApplyUserEdit(const platform::mask::Outcome& outcome);
    // Whether the engine took the text.
    bool TypeText(const QString& typed,
                  platform::mask::Typing typing = platform::mask::Typing::Keys);
    void EraseSelection();
    void HandleKey(QKeyEvent* event);
    void ShowEditMenu(const QPoint& globalPosition);
    // Puts back the engine's characters when something bypassed it.
    void Restore();

    TMaskEdit* const q_ptr;
    platform::mask::MaskEngine FEngine;
    bool FShowing = false;
    bool FDestroying = false;
    QMetaObject::Connection FGuard;
};
