// The Qt Designer plugin, loaded the way Designer and QUiLoader load it:
// its widget-box entry, the control it creates, forms read through Qt's own
// loader, and values the control refuses while a form is edited.
#include "lengthedit/core/display_limits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

namespace {

const QString kPluginFile = QStringLiteral(LENGTHEDIT_DESIGNER_PLUGIN);

// A form with one length field; `properties` are its <property> elements.
QByteArray FormWithField(const QByteArray& properties) {
    return R"(<ui version="4.0">
 <class>BoardForm</class>
 <widget class="QWidget" name="BoardForm">
  <widget class="TMaskLorvan" name="editBoard">)" +
           properties + R"(
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>TMaskLorvan</class>
   <extends>QLineEdit</extends>
   <header>lengthedit/mask_lorvan.h</header>
  </customwidget>
 </customwidgets>
</ui>)";
}

QByteArray Property(const char* name, const char* value) {
    return QByteArray("\n   <property name=\"") + name + "\" stdset=\"0\">" + value + "</property>";
}

// A loader that knows only the plugin under test.
std::unique_ptr<QUiLoader> PluginLoader() {
    auto loader = std::make_unique<QUiLoader>();
    loader->clearPluginPaths();
    loader->addPluginPath(QFileInfo(kPluginFile).absolutePath());
    return loader;
}

std::unique_ptr<QWidget> Load(QUiLoader& loader, QIODevice& form) {
    return std::unique_ptr<QWidget>(loader.load(&form));
}

std::unique_ptr<QWidget> Load(QUiLoader& loader, const QByteArray& form) {
    QBuffer buffer;
    buffer.setData(form);
    return Load(loader, buffer);
}

const QStringList kPublished = {QStringLiteral("DecInch"), QStringLiteral("DecFt"),
                                QStringLiteral("InpLorvan"), QStringLiteral("RoundTo"),
                                QStringLiteral("Mode")};

} // namespace

class DesignerPluginTest : public QObject {
    Q_OBJECT

private:
    QPluginLoader FPlugin{kPluginFile};
    QDesignerCustomWidgetInterface* FWidget = nullptr;

private slots:
    void initTestCase() {
        QVERIFY2(FPlugin.load(), qPrintable(FPlugin.errorString()));
        FWidget = qobject_cast<QDesignerCustomWidgetInterface*>(FPlugin.instance());
        QVERIFY(FWidget != nullptr);
    }

    void widgetBoxEntry() {
        QCOMPARE(FWidget->name(), QStringLiteral("TMaskLorvan"));
        QCOMPARE(FWidget->includeFile(), QStringLiteral("lengthedit/mask_lorvan.h"));
        QVERIFY(!FWidget->group().isEmpty());
        QVERIFY(!FWidget->toolTip().isEmpty());
        QVERIFY(!FWidget->whatsThis().isEmpty());
        QVERIFY(!FWidget->isContainer());
        const QIcon icon = FWidget->icon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(22, 22).isNull());
    }

    // The box's entry makes a TMaskLorvan and gives each published property
    // a tooltip in Designer's property editor.
    void domXmlDescribesTheControl() {
        QXmlStreamReader xml(FWidget->domXml());
        QString widgetClass;
        QSet<QString> tooltips;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("widget"))
                widgetClass = xml.attributes().value(QLatin1String("class")).toString();
            if (xml.name() == QLatin1String("tooltip"))
                tooltips.insert(xml.attributes().value(QLatin1String("name")).toString());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(widgetClass, QStringLiteral("TMaskLorvan"));
        QCOMPARE(tooltips, QSet<QString>(kPublished.begin(), kPublished.end()));
    }

    void publishedProperties_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QMetaType>("type");
        const QList<QMetaType> types = {QMetaType::fromType<double>(),
                                        QMetaType::fromType<double>(), QMetaType::fromType<bool>(),
                                        QMetaType::fromType<int>(), QMetaType::fromType<int>()};
        for (qsizetype i = 0; i < kPublished.size(); ++i)
            QTest::newRow(qPrintable(kPublished[i])) << kPublished[i] << types[i];
    }

    void publishedProperties() {
        QFETCH(QString, name);
        QFETCH(QMetaType, type);
        const std::unique_ptr<QWidget> field(FWidget->createWidget(nullptr));
        QVERIFY(field != nullptr);
        const QMetaObject* meta = field->metaObject();
        // Designer writes the class of the meta-object into the .ui file.
        QCOMPARE(meta->className(), "TMaskLorvan");
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        QVERIFY(index >= 0);
        const QMetaProperty property = meta->property(index);
        QCOMPARE(property.metaType(), type);
        QVERIFY(property.isWritable());
        QVERIFY(property.isDesignable());
    }

    // QLineEdit's own mask, limit and text stay out of the property editor,
    // where the control's EditMask, MaxLength and Text stand instead.
    void lineEditPropertiesAreHidden_data() {
        QTest::addColumn<QByteArray>("hidden");
        QTest::addColumn<QByteArray>("instead");
        QTest::newRow("inputMask") << QByteArray("inputMask") << QByteArray("EditMask");
        QTest::newRow("maxLength") << QByteArray("maxLength") << QByteArray("MaxLength");
        QTest::newRow("text") << QByteArray("text") << QByteArray("Text");
    }

    void lineEditPropertiesAreHidden() {
        QFETCH(QByteArray, hidden);
        QFETCH(QByteArray, instead);
        const std::unique_ptr<QWidget> field(FWidget->createWidget(nullptr));
        QVERIFY(field != nullptr);
        const QMetaObject* meta = field->metaObject();
        const int hiddenIndex = meta->indexOfProperty(hidden.constData());
        QVERIFY(hiddenIndex >= 0);
        const QMetaProperty hiddenProperty = meta->property(hiddenIndex);
        QCOMPARE(hiddenProperty.enclosingMetaObject()->className(), "TMaskLorvan");
        QVERIFY(!hiddenProperty.isDesignable());
        QVERIFY(hiddenProperty.isWritable());
        const int insteadIndex = meta->indexOfProperty(instead.constData());
        QVERIFY(insteadIndex >= 0);
        QVERIFY(meta->property(insteadIndex).isDesignable());
    }

    // The length is the user property, the value item views and mappers
    // read and write, and its signal is there to connect in Designer.
    void lengthIsTheUserProperty() {
        const std::unique_ptr<QWidget> field(FWidget->createWidget(nullptr));
        QVERIFY(field != nullptr);
        const QMetaProperty user = field->metaObject()->userProperty();
        QCOMPARE(user.name(), "DecInch");
        QCOMPARE(user.notifySignal().methodSignature(), QByteArray("DecInchChanged(double)"));
        QVERIFY(field->metaObject()->indexOfSignal("DecInchChanged(double)") >= 0);
    }

    void loaderCreatesTheControlWithStoredProperties() {
        const auto loader = PluginLoader();
        QVERIFY(loader->availableWidgets().contains(QStringLiteral("TMaskLorvan")));
        const auto form = Load(*loader, FormWithField(Property("RoundTo", "<number>32</number>") +
                                                      Property("Mode", "<number>1</number>")));
        QVERIFY(form != nullptr);
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("editBoard"));
        QVERIFY(field != nullptr);
        QCOMPARE(field->metaObject()->className(), "TMaskLorvan");
        QCOMPARE(field->property("RoundTo").toInt(), 32);
        QCOMPARE(field->property("Mode").toInt(), 1);

        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        field->setFocus();
        QSignalSpy changes(field, SIGNAL(OnChange()));
        field->selectAll();
        // The plugin holds its own regional settings, out of this test's
        // reach: type the separator that the field shows.
        const QChar separator = field->property("Text").toString().at(7);
        QTest::keyClicks(field, QString("66") + separator + "53");
        QVERIFY(!changes.isEmpty());
        // Rounded to the stored RoundTo: 66 17/32 inches.
        QCOMPARE(field->property("DecInch").toDouble(), 66.53125);
    }

    // What Designer's property editor or a stored form asks and the control
    // refuses is reported; the field keeps its value and the program runs on.
    void refusedValueIsReportedNotThrown_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("kept");
        QTest::newRow("RoundTo below 1")
            << QByteArray("RoundTo") << QByteArray("<number>0</number>") << QVariant(0)
            << QString::fromLatin1(lengthedit::kRoundToBelowOneMessage) << QVariant(16);
        QTest::newRow("RoundTo above 99")
            << QByteArray("RoundTo") << QByteArray("<number>100</number>") << QVariant(100)
            << QString::fromLatin1(lengthedit::kRoundToAboveLargestMessage) << QVariant(16);
        QTest::newRow("length beyond the display")
            << QByteArray("DecInch") << QByteArray("<double>200000</double>") << QVariant(200000.0)
            << QString::fromLatin1(lengthedit::kLengthOutOfRangeMessage) << QVariant(0.0);
    }

    void refusedValueIsReportedNotThrown() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(QVariant, written);
        QFETCH(QString, message);
        QFETCH(QVariant, kept);
        const auto loader = PluginLoader();
        const QString warning = QStringLiteral("Designer: editBoard refused %1 = %2: %3")
                                    .arg(QString::fromLatin1(name), written.toString(), message);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const auto form =
            Load(*loader, FormWithField(Property(name.constData(), value.constData())));
        QVERIFY(form != nullptr);
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("editBoard"));
        QVERIFY(field != nullptr);
        QCOMPARE(field->property(name.constData()), kept);

        // The same through a write by name, as the property editor makes it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        field->setProperty(name.constData(), written);
        QCOMPARE(field->property(name.constData()), kept);
    }

    // Besides the warning, a refused write is announced with Refused, which
    // carries the writer's message; the masked edit's own EditMask is refused
    // the same way.
    void refusedValueIsAnnouncedWithRefused() {
        const auto loader = PluginLoader();
        const auto form = Load(*loader, FormWithField(QByteArray()));
        QVERIFY(form != nullptr);
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("editBoard"));
        QVERIFY(field != nullptr);
        QSignalSpy refusals(field, SIGNAL(Refused(QString)));
        QVERIFY(refusals.isValid());
        const QString message = QString::fromLatin1(lengthedit::kRoundToBelowOneMessage);
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Designer: editBoard refused RoundTo = 0: ") + message));
        field->setProperty("RoundTo", 0);
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.takeFirst().first().toString(), message);
        QCOMPARE(field->property("RoundTo").toInt(), 16);

        const QString mask = field->property("EditMask").toString();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral(
                              R"(^Designer: editBoard refused EditMask = 99\\: The edit mask )")));
        field->setProperty("EditMask", QStringLiteral("99\\"));
        QCOMPARE(refusals.size(), 1);
        QVERIFY(refusals.first().first().toString().startsWith(QStringLiteral("The edit mask ")));
        QCOMPARE(field->property("EditMask").toString(), mask);
    }

    // Refused and the Try writers are a signal and public slots of the
    // control's meta-object, which Designer's signal and slot editor lists.
    void signalAndSlotsToConnectInDesigner() {
        const std::unique_ptr<QWidget> field(FWidget->createWidget(nullptr));
        QVERIFY(field != nullptr);
        const QMetaObject* meta = field->metaObject();
        const int refused = meta->indexOfSignal("Refused(QString)");
        QVERIFY(refused >= 0);
        QCOMPARE(meta->method(refused).methodType(), QMetaMethod::Signal);
        for (const char* slot :
             {"TrySetDecFt(double)", "TrySetDecInch(double)", "TrySetInpLorvan(bool)",
              "TrySetRoundTo(int)", "TrySetMode(int)", "TrySetMinimum(double)",
              "TrySetMaximum(double)", "TrySetShowFeet(bool)"}) {
            const int index = meta->indexOfSlot(slot);
            QVERIFY2(index >= 0, slot);
            QCOMPARE(meta->method(index).methodType(), QMetaMethod::Slot);
            QCOMPARE(meta->method(index).access(), QMetaMethod::Public);
        }
    }

    // The program's own form: both length fields come up as the control. (The
    // form's other controls have no plugin and come up as their Qt bases.)
    void programFormShowsTheLengthFields() {
        const auto loader = PluginLoader();
        QFile file(QStringLiteral(TESTLORVAN_FORM_UI));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto form = Load(*loader, file);
        QVERIFY2(form != nullptr, qPrintable(loader->errorString()));
        for (const char* name : {"editWidth", "editLength"}) {
            auto* field = form->findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(field != nullptr, name);
            QCOMPARE(field->metaObject()->className(), "TMaskLorvan");
            QCOMPARE(field->property("RoundTo").toInt(), 16);
            QCOMPARE(field->property("Mode").toInt(), 0);
            QCOMPARE(field->property("InpLorvan").toBool(), true);
        }
    }
};

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
