// Any keys typed into a length field of any mode, ShowFeet, RoundTo from 1
// to 99 and separator, from any starting text and way in, then the field is
// left: it either holds a length that its display reads back as, or it
// refused with a message, kept the focus and kept its text. When the keys
// only spell a text (characters and Backspace) into a field that held
// nothing yet, and a paste of that text is taken, the length is the paste's.
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"
#include "platform/widgets/beep.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

class Field : public TMaskLorvan {
public:
    using TMaskLorvan::CommitText;
    using TMaskLorvan::TMaskLorvan;
};

int gBoxes = 0;
int gBeeps = 0;

void CountBeep(void*) {
    ++gBeeps;
}

struct Key {
    Qt::Key key;
    const char* text; // UTF-8; nullptr for a key that types nothing
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// clang-format off
const Key kKeys[] = {
    {Qt::Key_0, "0"}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"},
    {Qt::Key_4, "4"}, {Qt::Key_5, "5"}, {Qt::Key_6, "6"}, {Qt::Key_7, "7"},
    {Qt::Key_8, "8"}, {Qt::Key_9, "9"}, {Qt::Key_Apostrophe, "'"}, {Qt::Key_QuoteDbl, "\""},
    {Qt::Key_Space, " "}, {Qt::Key_Minus, "-"}, {Qt::Key_Slash, "/"}, {Qt::Key_Period, "."},
    {Qt::Key_Comma, ","}, {Qt::Key_unknown, "\u00BD"}, {Qt::Key_unknown, "\u2032"},
    {Qt::Key_unknown, "\u2033"}, {Qt::Key_F, "f"}, {Qt::Key_T, "t"}, {Qt::Key_I, "i"},
    {Qt::Key_N, "n"},
    // Keys that type nothing.
    {Qt::Key_Backspace, nullptr}, {Qt::Key_Delete, nullptr}, {Qt::Key_Left, nullptr},
    {Qt::Key_Right, nullptr}, {Qt::Key_Home, nullptr}, {Qt::Key_End, nullptr},
    {Qt::Key_Left, nullptr, Qt::ShiftModifier}, {Qt::Key_Right, nullptr, Qt::ShiftModifier},
    {Qt::Key_Up, nullptr}, {Qt::Key_Down, nullptr}, {Qt::Key_Z, nullptr, Qt::ControlModifier},
};
// clang-format on
constexpr std::size_t kKeyCount = sizeof(kKeys) / sizeof(kKeys[0]);
constexpr std::size_t kFirstSilentKey = 24;

struct Window {
    Window() : window(std::make_unique<QWidget>()) {
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        field = new Field(window.get());
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
    }
    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    Field* field = nullptr;
    QLineEdit* after = nullptr;
};

void Configure(TMaskLorvan& field, int mode, bool showFeet, int roundTo) {
    field.SetRoundTo(roundTo);
    field.SetShowFeet(showFeet);
    field.SetMode(mode);
}

void Show(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_typed_keys";
    static char* argv[] = {name, nullptr};
    // Held for the whole run, as a program holds its application.
    static TApplication* application = new TApplication(argc, argv);
    (void)application;
    TApplication::SetErrorBoxHook([](QMessageBox& box) {
        ++gBoxes;
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size > 64)
        return 0;
    const int mode = data[0] % 3;
    const bool showFeet = (data[0] & 0x04) == 0;
    const int roundTo = data[1] % 99 + 1;
    const char separator = (data[0] & 0x08) ? ',' : '.';
    const int start = (data[0] >> 4) % 4; // fresh, zero, a length, the stored text
    const int way = data[2] % 3;          // Tab, Ctrl+A, a click
    const platform::ScopedDecimalSeparator point(separator);

    const platform::widgets::BeepListener ear(&CountBeep, nullptr);
    Window w;
    Configure(*w.field, mode, showFeet, roundTo);
    if (start == 1)
        w.field->SetDecInch(0);
    else if (start == 2)
        w.field->SetDecInch(static_cast<double>(static_cast<std::int8_t>(data[3])) * 1.25);
    else if (start == 3 && mode == 0 && showFeet)
        w.field->SetText("     -    0 / 0");
    Show(w.window.get());
    const bool heldNothing = start != 2 || data[3] == 0;
    if (way == 0) {
        w.before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.before, Qt::Key_Tab);
    } else {
        w.field->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(w.field, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(data[3] % 100) + 2, w.field->height() / 2));
        if (way == 1)
            QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
    }
    Require(w.field->hasFocus());

    // The text the keys spell, while they only type and take back.
    std::string spelled;
    bool spells = heldNothing || way != 2;
    for (std::size_t at = 4; at < size; ++at) {
        const Key& key = kKeys[data[at] % kKeyCount];
        const std::size_t index = data[at] % kKeyCount;
        if (key.text != nullptr) {
            const int beeps = gBeeps;
            QTest::sendKeyEvent(QTest::Click, w.field, key.key, QString::fromUtf8(key.text),
                                key.modifiers);
            // A refused key changes nothing, so it spells nothing.
            if (gBeeps == beeps)
                spelled += key.text;
        } else {
            QTest::keyClick(w.field, key.key, key.modifiers);
            if (key.key == Qt::Key_Backspace && key.modifiers == Qt::NoModifier) {
                while (!spelled.empty() &&
                       (static_cast<unsigned char>(spelled.back()) & 0xC0) == 0x80)
                    spelled.pop_back();
                if (!spelled.empty())
                    spelled.pop_back();
            } else if (index >= kFirstSilentKey) {
                spells = false;
            }
        }
    }

    const QString shown = w.field->EditText();
    const int boxesBefore = gBoxes;
    QTest::keyClick(w.field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (gBoxes > boxesBefore) {
        // Refused: the focus came back and the text stayed.
        Require(w.field->hasFocus());
        Require(w.field->EditText() == shown);
        return 0;
    }
    Require(w.after->hasFocus());
    const double held = w.field->DecInch();
    // The display reads back as the length held.
    Field reader;
    Configure(reader, mode, showFeet, roundTo);
    reader.SetDecInch(0);
    reader.SetEditText(w.field->EditText());
    reader.CommitText();
    Require(reader.DecInch() == held);

    if (spells && !spelled.empty()) {
        Window pasted;
        Configure(*pasted.field, mode, showFeet, roundTo);
        pasted.field->SetDecInch(0);
        Show(pasted.window.get());
        pasted.field->setFocus(Qt::OtherFocusReason);
        pasted.field->selectAll();
        const QString zero = pasted.field->EditText();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(spelled.c_str()));
        QTest::keyClick(pasted.field, Qt::Key_V, Qt::ControlModifier);
        if (pasted.field->EditText() != zero)
            Require(pasted.field->DecInch() == held);
    }
    return 0;
}
