/*
 * Registers the length control with Qt Designer. The fixed strings name it, file it under Input
 * Widgets and give the header that uic includes. createWidget hands Designer and form loaders the
 * design-time subclass, so a refused property write becomes a warning instead of a throw. domXml
 * supplies the markup for a newly dropped control and the tooltips for the property editor, and
 * initialize only records that it was called.
 */
#include "mask_lorvan_plugin.h"

#include "design_time_mask_lorvan.h"

#include <QIcon>
#include <QPixmap>

namespace {

#include "mask_lorvan_icon.xpm"

} // namespace

TMaskLorvanPlugin::TMaskLorvanPlugin(QObject* parent) : QObject(parent) {}

QString TMaskLorvanPlugin::name() const {
    // Must match the class element in domXml and the class name the control's meta-object reports,
    // so that saved forms and the widget box agree.
    return QStringLiteral("TMaskLorvan");
}

QString TMaskLorvanPlugin::group() const {
    return QStringLiteral("Input Widgets");
}

QString TMaskLorvanPlugin::toolTip() const {
    return QStringLiteral("Length in feet, inches and fractions of an inch");
}

QString TMaskLorvanPlugin::whatsThis() const {
    return QStringLiteral(
        "A masked edit that holds one length, shown as feet, inches and a fraction "
        "(Mode 0), decimal inches (Mode 1) or decimal feet (Mode 2). A right click moves "
        "it to the next mode. It reads the length into DecInch and DecFt on every "
        "change and then emits OnChange; DecInchChanged follows every change of the "
        "length, by the user or by a writer.");
}

QString TMaskLorvanPlugin::includeFile() const {
    return QStringLiteral("lengthedit/mask_lorvan.h");
}

QIcon TMaskLorvanPlugin::icon() const {
    // The pixmap is built from the XPM data included into the anonymous namespace above.
    return QIcon(QPixmap(mask_lorvan_icon));
}

bool TMaskLorvanPlugin::isContainer() const {
    return false;
}

QWidget* TMaskLorvanPlugin::createWidget(QWidget* parent) {
    return new TDesignTimeMaskLorvan(parent);
}

bool TMaskLorvanPlugin::isInitialized() const {
    return FInitialized;
}

void TMaskLorvanPlugin::initialize(QDesignerFormEditorInterface*) {
    FInitialized = true;
}

// Each newly dropped control starts out named editLength. notr keeps EditMask and Text out of
// translation, and singleline gives each of them a one-line editor.
QString TMaskLorvanPlugin::domXml() const {
    // The tooltips show in Designer's property editor.
    return QStringLiteral(R"(<ui language="c++" displayname="TMaskLorvan">
 <widget class="TMaskLorvan" name="editLength"/>
 <customwidgets>
  <customwidget>
   <class>TMaskLorvan</class>
   <extends>QLineEdit</extends>
   <propertyspecifications>
    <tooltip name="DecInch">The length in inches; a write is rounded to 1/RoundTo inch</tooltip>
    <tooltip name="DecFt">The length in feet, always DecInch / 12</tooltip>
    <tooltip name="InpLorvan">On: Mode 0 shows feet and inches; off: it shows decimal inches</tooltip>
    <tooltip name="RoundTo">Denominator of the rounding: lengths are multiples of 1/RoundTo inch (1 to 99)</tooltip>
    <tooltip name="Mode">0 feet-inch, 1 decimal inches, 2 decimal feet</tooltip>
    <stringpropertyspecification name="EditMask" notr="true" type="singleline"/>
    <stringpropertyspecification name="Text" notr="true" type="singleline"/>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)");
}
