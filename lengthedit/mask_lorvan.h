/// @class TMaskLorvan
/// TMaskLorvan: a masked edit that holds one length in feet, inches and
/// fractions of an inch, shown as a feet-inch template, decimal inches or
/// decimal feet.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/field_format.h"
#include "lengthedit/written/length_limits.h"
#include "platform/widgets/mask_edit.h"

#include <QPointer>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// What the field holds, in lengthedit/mask_lorvan_p.h (not installed).
class TMaskLorvanPrivate;

class LENGTHEDIT_EXPORT TMaskLorvan : public TMaskEdit {
    Q_OBJECT
    /// The meta-object system writes through the Try writers: a value refused
    /// there is refused with Refused, never thrown through Qt.
    Q_PROPERTY(double DecFt READ DecFt WRITE TrySetDecFt)
    /// The value item views and QDataWidgetMapper read and write.
    Q_PROPERTY(double DecInch READ DecInch WRITE TrySetDecInch NOTIFY DecInchChanged USER true)
    /// The format and the bounds, read and written as by their readers and
    /// Try writers.
    ///@{
    Q_PROPERTY(bool InpLorvan READ InpLorvan WRITE TrySetInpLorvan)
    Q_PROPERTY(int RoundTo READ RoundTo WRITE TrySetRoundTo)
    Q_PROPERTY(int Mode READ Mode WRITE TrySetMode)
    Q_PROPERTY(double Minimum READ Minimum WRITE TrySetMinimum)
    Q_PROPERTY(double Maximum READ Maximum WRITE TrySetMaximum)
    Q_PROPERTY(bool ShowFeet READ ShowFeet WRITE TrySetShowFeet)
    ///@}
    /// QLineEdit's own, declared again only to keep them out of Designer,
    /// where EditMask, MaxLength and Text (and the length) take their place.
    /// They read and write through QLineEdit exactly as before. The text
    /// still signals QLineEdit::textChanged, which moc cannot make the
    /// notification of a property declared here; DecInch is the user property.
    ///@{
    Q_PROPERTY(QString inputMask READ inputMask WRITE setInputMask DESIGNABLE false)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength DESIGNABLE false)
    Q_PROPERTY(QString text READ text WRITE SetLineEditText DESIGNABLE false)
    ///@}

public:
    /// The display modes by name. Mode takes and gives them as an int, and
    /// keeps any other int it is given.
    enum class LorvanMode { FeetInches = 0, DecimalInches = 1, DecimalFeet = 2 };
    Q_ENUM(LorvanMode)

    /// An empty field in the feet-inch mode, owned by `owner`.
    explicit TMaskLorvan(QWidget* owner = nullptr);
    ~TMaskLorvan() override;

    /// Readers of the length held (in feet and in inches) and of the format.
    ///@{
    double DecFt() const;
    double DecInch() const;
    bool InpLorvan() const;
    int RoundTo() const;
    int Mode() const;
    ///@}
    /// The smallest and the largest length the field takes in, in inches,
    /// both included. By default the field's own limits, -12000 and 120000
    /// (-1000 and 10000 feet), which it never holds itself.
    ///@{
    double Minimum() const;
    double Maximum() const;
    ///@}
    /// Off: the feet-inch mode shows and reads all of the length in inches
    /// and a fraction ("    66  1/ 2"), over the same range. On by default.
    bool ShowFeet() const;

    /// Writers. A length is rounded to 1/RoundTo inch; one the display cannot
    /// hold, a non-finite one, and a RoundTo outside 1 to 99 (the fraction
    /// fields hold two digits) are refused with ELorvanError and change
    /// nothing. None of them raises OnChange.
    ///@{
    void SetDecFt(double value);
    void SetDecInch(double value);
    void SetInpLorvan(bool value);
    void SetRoundTo(int value);
    void SetMode(int value);
    ///@}
    /// As a spin box's: a Minimum above the Maximum moves the Maximum up to
    /// it, and the other way round; a bound that is not a number is refused
    /// with ELorvanError. The length held is kept even when it lies outside
    /// the new bounds: it is refused when it is next taken in (on leaving the
    /// field), never changed behind the user's back.
    ///@{
    void SetMinimum(double value);
    void SetMaximum(double value);
    ///@}

    /// Throws ELorvanError with the message of why the field does not take
    /// Inches in (as rounded to 1/RoundTo inch): beyond the display, or
    /// outside Minimum and Maximum, the bound named as the field writes it.
    void CheckLimits(double inches) const;
    /// Rewrites the display; the length stays as it is.
    void SetShowFeet(bool value);

    /// The text readers and the formatter, over the control's own state
    /// (the feet-inch ones without feet when ShowFeet is off).
    ///@{
    std::string StripUnits(std::string_view text) const;
    void ParseFeetAndInches(std::string_view text);
    double ParseDecimal(std::string_view text) const;
    std::int32_t GreatestCommonDivisor(std::int32_t a, std::int32_t b) const;
    std::string FormatFeetAndInches() const;
    ///@}

    /// The length in words, the field's accessible value: "5 feet 6 1/2
    /// inches" in the feet-inch mode, "66.5 inches" or "5.5 feet" in the
    /// decimal ones.
    QString AccessibleValue() const;

public slots:
    /// The writers for callers that have nowhere for an exception to go: the
    /// meta-object system writes the properties through them (Qt Designer, a
    /// form loader, QDataWidgetMapper, setProperty), and a script or a binding
    /// may call them by name. Each does what its Set* writer does; a value
    /// that writer refuses is refused with Refused, carrying the writer's
    /// message, and changes nothing. They never throw.
    ///@{
    void TrySetDecFt(double value);
    void TrySetDecInch(double value);
    void TrySetInpLorvan(bool value);
    void TrySetRoundTo(int value);
    void TrySetMode(int value);
    void TrySetMinimum(double value);
    void TrySetMaximum(double value);
    void TrySetShowFeet(bool value);
    ///@}

signals:
    /// The length held changed, whatever changed it: typing, a paste, a
    /// step, a right click, leaving the field, a writer. Never for a length
    /// equal to the one held. Emitted once the change is complete.
    void DecInchChanged(double inches);
    /// A write was refused, or an entry: a Try writer or a property write by
    /// the meta-object system (EditMask and Text among them) refused its
    /// value, with the message its Set* writer throws; or leaving the field
    /// refused the entry, with the text of the box that reports it, just
    /// before the box opens. Nothing has changed.
    void Refused(const QString& message);

protected:
    void Change() override;
    void KillFocus(QFocusEvent* event) override;
    void RightButtonUp(QMouseEvent* event) override;
    /// A pasted written length, or a text laid out as this field's display,
    /// shows as the length it reads as, as one edit (PastedShownText); any
    /// other text, and a length the field cannot show, is refused with a beep
    /// and changes nothing. In a mode outside 0 to 2 the text is typed in.
    void PasteText(const QString& text) override;
    /// Up and Down add or take a foot, an inch or 1/RoundTo inch by the slot
    /// under the cursor (1/RoundTo inch in the decimal modes), as one edit with
    /// the cursor left where it was; a step from a text the field refuses, or
    /// beyond what it shows, is refused with a beep.
    ///@{
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    ///@}
    /// A second right click in quick succession is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Over the focused field the vertical wheel steps as Up and Down do, a
    /// step for every notch (smaller deltas add up), and the event is taken;
    /// over a field without the focus it goes on to the parent.
    void wheelEvent(QWheelEvent* event) override;
    /// The menu key and Shift+F10 open a menu of the three modes (the current
    /// one checked) and the edit actions; the right button cycles the mode.
    void contextMenuEvent(QContextMenuEvent* event) override;

    /// Take in the displayed text, rewrite the display, advance the mode.
    /// Not published; protected so that subclasses (and tests) can reach them.
    ///@{
    void CommitText();
    void RefreshDisplay();
    void NextMode();
    ///@}
    /// After the focus left with an entry refused: takes the focus back and
    /// rethrows the refusal, to be shown, when the focus went to another
    /// control of this window; otherwise drops it.
    void ReclaimFocus(QFocusEvent* event, const std::exception_ptr& refusal);
    /// SetDecInch without Minimum and Maximum: a cell editor opens at the
    /// length its cell holds, whatever its bounds.
    void ShowDecInch(double value);
    /// `=` opens a calculator entry over the field (TCalculatorEntry); its
    /// result goes in as one edit. A subclass may refuse a result for reasons
    /// of its own, the message shown in the entry's echo, and hears of a
    /// result taken in.
    ///@{
    virtual std::optional<std::string> CalculatorRefusal(double inches) const;
    virtual void CalculatorTookIn() {}
    ///@}
    /// The focus is going to this field's calculator entry: not a leaving.
    bool CalculatorTakesFocus() const;

    /// Property writes by the meta-object system take the Try writers' way.
    void WriteProperty(const char* name, const QVariant& value,
                       const std::function<void()>& write) override;
    /// A Try writer or a property write refused `value` for the property
    /// `name` with `message`, just before Refused is emitted. The base does
    /// nothing.
    virtual void WriteRefused(const char* name, const QVariant& value, const QString& message);

    /// Keys typed after Ctrl+A, into a field that took the focus with all of
    /// it selected, or into one that holds nothing yet, make a typed entry:
    /// the field shows what the whole of it means after every key
    /// (lengthedit/field/typed_entry.h), and leaving refuses an entry that
    /// means no length it can take. Elsewhere keys overwrite the part under
    /// the cursor, as a masked edit does.
    bool TypeKeys(const QString& typed) override;
    /// Keys have been typed into an entry that nothing has ended since: no
    /// cursor move, click, other edit or write of the field's own.
    bool TypedEntryOpen() const;

private:
    /// Runs `write`, the writer of the property `name`, with `value`; what it
    /// throws is refused through WriteRefused and Refused instead.
    void TryWrite(const char* name, const QVariant& value,
                  const std::function<void()>& write) noexcept;
    /// Emits Refused; what a receiver throws goes to the application's handler.
    void AnnounceRefusal(const QString& message) noexcept;
    /// Emits DecInchChanged when the length held is no longer `before`.
    ///@{
    void AnnounceDecInch(double before);
    std::string CurrentText() const;
    ///@}
    /// One step up or down; false, with a beep, when the step is refused.
    ///@{
    bool Step(bool up);
    bool OpensCalculator(const QKeyEvent& event) const;
    void OpenCalculator();
    ///@}
    /// QLineEdit's own write of the text, as the text property has always
    /// made it: past the mask, so TMaskEdit puts its characters back.
    void SetLineEditText(const QString& text) { QLineEdit::setText(text); }
    void NotifyAccessibleValue();
    /// Takes the text in and lets `switchMode` choose the mode shown next, as
    /// a right click does, then gives the field the focus with the caret
    /// where it hides no character.
    ///@{
    void TakeInAndSwitch(const std::function<void()>& switchMode);
    void ShowModeMenu(const QPoint& globalPosition);
    bool StartsTypedEntry() const;
    ///@}
    /// Shows `entry` as typed so far; false, changing nothing, when its last
    /// key is refused.
    bool ShowTypedEntry(const std::string& entry);
    /// Backspace in an open entry takes back its last key.
    void EraseTypedKey();

    /// Behind a pointer, so that what the field holds may change without
    /// changing the size or the layout of this class.
    const std::unique_ptr<TMaskLorvanPrivate> d;
};
