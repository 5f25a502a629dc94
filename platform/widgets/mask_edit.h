/// @class TMaskEdit
/// TMaskEdit: a single-line edit whose characters follow an edit mask. The
/// mask engine holds the characters; the QLineEdit underneath only shows
/// them, and every way Qt offers to change them (keys, input methods, the
/// clipboard, undo and redo, the context menu) goes through the engine.
/// Dropping text onto the field is switched off. Texts are single-byte.
///
/// The engine and the rest of the field's state live in TMaskEditPrivate
/// (mask_edit_p.h, not installed): a program compiled against this header
/// depends neither on the engine's headers nor on the field's members.
#pragma once

#include "platform/platform_export.h"

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

namespace platform::mask {
class ParsedMask;
} // namespace platform::mask

class TMaskEditPrivate;

class LENGTHEDIT_PLATFORM_EXPORT TMaskEdit : public QLineEdit {
    Q_OBJECT
    /// The meta-object system writes EditMask and Text through WriteProperty.
    ///@{
    Q_PROPERTY(QString EditMask READ EditMask WRITE WriteEditMask)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString Text READ Text WRITE WriteText)
    ///@}

public:
    /// An empty field without a mask, owned by `owner`.
    explicit TMaskEdit(QWidget* owner = nullptr);
    ~TMaskEdit() override;

    /// The mask as written ("" for none). The same mask does nothing; another
    /// lays the current characters out anew and sets MaxLength to its length.
    /// An unreadable mask throws EMaskError and changes nothing.
    ///@{
    QString EditMask() const;
    void SetEditMask(const QString& mask);
    ///@}
    /// With a mask, its length (a write is ignored); without one, the limit
    /// on typing, 0 for none.
    ///@{
    int MaxLength() const;
    void SetMaxLength(int length);
    ///@}
    /// The shown text at full length, every literal in its place (when the
    /// mask keeps literals in the text) and every empty position a space. A
    /// write places the text into the mask.
    ///@{
    QString Text() const;
    void SetText(const QString& text);
    ///@}
    /// The characters shown. A write shows them exactly as written; with a
    /// mask it must have the mask's length (EMaskError otherwise).
    ///@{
    QString EditText() const;
    void SetEditText(const QString& text);
    QChar BlankChar() const;
    ///@}

    /// True when the field sits in a window, it and every parent up to the
    /// window are visible and enabled, and it takes the focus.
    bool CanFocus() const;
    /// Gives the field the keyboard focus within its window.
    void SetFocus();
    /// True from the start of the destructor on.
    bool Destroying() const;
    /// Invalidates the field and redraws it at once.
    void Repaint();

    /// QLineEdit's own writers, routed through the engine when called on a
    /// TMaskEdit: setText and clear write Text, insert types.
    ///@{
    void setText(const QString& text) { SetText(text); }
    void insert(const QString& text);
    ///@}

public slots:
    /// QLineEdit's edit slots, through the engine.
    ///@{
    void clear() { SetText(QString()); }
    void cut();
    void paste();
    void undo();
    void redo();
    ///@}

signals:
    /// After every change of the shown characters (Change emits it).
    void OnChange();

protected:
    /// Called once, synchronously, after every change of the shown
    /// characters: by the user (typing, deletion, paste, cut, undo, redo) and
    /// by SetEditMask, SetText and SetEditText, also before the field is
    /// shown. The base emits OnChange. An exception from a user's edit goes
    /// to TApplication::HandleException once the field is consistent; one
    /// from a setter goes to the setter's caller.
    virtual void Change();
    /// The field lost the keyboard focus. The base does QLineEdit's handling.
    ///@{
    virtual void KillFocus(QFocusEvent* event);
    void InheritedKillFocus(QFocusEvent* event);
    ///@}
    /// Puts text from a clipboard into the field: Ctrl+V, the edit menu and
    /// the middle button all come here. The base types it in position by
    /// position, and beeps when none of it can stand there.
    virtual void PasteText(const QString& text);
    /// Characters the user typed: keys, what an input method commits, and
    /// insert. The base types them into the mask where the cursor stands.
    /// True when any of them was taken.
    virtual bool TypeKeys(const QString& typed);
    /// Types `typed` over `length` characters from `start` as the user would:
    /// one undoable edit, reported by Change once when the characters changed.
    /// The cursor then rests at `cursor`, or where the typing left it when
    /// `cursor` is negative.
    void TypeOver(int start, int length, const QString& typed, int cursor = -1);
    /// Shows `shown` (one character for each position of the mask) as one
    /// undoable user edit, reported by Change once when the characters
    /// changed, with the cursor at `cursor`; false, changing nothing, without
    /// a mask or with another number of characters.
    bool ShowEdited(const std::string& shown, int cursor);
    /// The engine's own characters, Latin-1 bytes as it keeps them, for a
    /// subclass that reads and writes them as such: no QString on the way.
    /// The writers behave as SetEditMask, SetText and SetEditText.
    ///@{
    std::string Latin1Text() const;
    const std::string& Latin1EditMask() const;
    const std::string& Latin1EditText() const;
    void SetLatin1EditMask(std::string_view mask);
    void SetLatin1Text(std::string_view text);
    void SetLatin1EditText(std::string_view text);
    ///@}
    /// The mask the field holds, as read; nothing without a mask. The type is
    /// the engine's (platform/mask/mask_language.h), which is not installed:
    /// only the library's own subclasses look into it.
    const platform::mask::ParsedMask* Mask() const;

    /// A write of a property by the meta-object system (setProperty, Qt
    /// Designer, a form loader) whose writer may refuse the value: `write`
    /// is that writer, given `value` for the property `name`. The base calls
    /// it, so a refusal throws to the caller as the writer's own does; a
    /// subclass may take refusals in another way.
    virtual void WriteProperty(const char* name, const QVariant& value,
                               const std::function<void()>& write);

    /// The right mouse button was released over the field. The base does
    /// QLineEdit's handling and then opens the edit menu, as the context
    /// menu follows the release of the button.
    virtual void RightButtonUp(QMouseEvent* event);
    /// Adds the edit menu's actions (Undo, Redo, Cut, Copy, Paste, Delete,
    /// Select All), each enabled as it applies now, to `menu`.
    void AddEditActions(QMenu& menu);

    /// QLineEdit's event handlers, through the engine: keys, input methods,
    /// leaving the field, the mouse and the context menu; a drop is refused.
    ///@{
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    ///@}

private:
    Q_DECLARE_PRIVATE_D(d, TMaskEdit)

    /// The writers of the EditMask and Text properties: SetEditMask and
    /// SetText through WriteProperty.
    ///@{
    void WriteEditMask(const QString& mask);
    void WriteText(const QString& text);
    ///@}

    /// Named d rather than d_ptr, which would hide QObject's own.
    const std::unique_ptr<TMaskEditPrivate> d;
};
