// The cut list as the program starts it (its name, its icon, its settings
// kept in a folder of the test's own), shown and active, with the table's
// cells, keys and clicks at hand.
#pragma once

#include "box_answerer.h"
#include "cut_list_application.h"
#include "cut_list_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

// Where StartAsTheProgram keeps the settings.
inline QString& SettingsFolder() {
    static QString folder;
    return folder;
}

// Named as main names the program; settings in `folder`, not the user's.
inline void StartAsTheProgram(const QTemporaryDir& folder) {
    SettingsFolder() = folder.path();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    cutlist::NameApplication();
}

struct RunningCutList {
    RunningCutList() : form(std::make_unique<TfrmCutList>()) {
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        form->gridPieces->setFocus();
        QCoreApplication::processEvents();
    }

    QTableView* Grid() const { return form->gridPieces; }
    QModelIndex Cell(int row, int column) const { return Grid()->model()->index(row, column); }
    int Rows() const { return Grid()->model()->rowCount(); }
    QString Name(int row) const { return Cell(row, TfrmCutList::kName).data().toString(); }
    QVariant Held(int row, int column) const { return Cell(row, column).data(Qt::EditRole); }
    int Steps() const { return form->undoStack->count(); }
    QString Area() const { return form->lblArea->text(); }
    QString Length() const { return form->lblLength->text(); }
    double Inches(int row, int column) const {
        return Cell(row, column).data(Qt::EditRole).toDouble();
    }
    QString Shown(int row, int column) const {
        return Cell(row, column).data(Qt::DisplayRole).toString();
    }

    void Click(const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Grid()->viewport(), button, {}, Grid()->visualRect(index).center());
    }
    void ShiftClick(const QModelIndex& index) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          Grid()->visualRect(index).center());
    }
    void Keys(QKeyCombination keys) {
        QTest::keyClick(Grid(), keys.key(), keys.keyboardModifiers());
    }
    QWidget* ToolButton(QAction* action) const {
        return form->findChild<QToolBar*>()->widgetForAction(action);
    }
    void ClickTool(QAction* action) { QTest::mouseClick(ToolButton(action), Qt::LeftButton); }
    // F2 on a cell; the editor it opened.
    QWidget* Edit(int row, int column) {
        Click(Cell(row, column));
        QTest::keyClick(Grid(), Qt::Key_F2);
        return Grid()->indexWidget(Cell(row, column));
    }
    // Opens a menu of the menu bar with a click on its title; null when it
    // does not open.
    QMenu* OpenMenu(const QString& title) {
        QMenuBar* bar = form->menuBar();
        for (QAction* action : bar->actions()) {
            if (action->text().remove('&') != title)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
            QMenu* menu = action->menu();
            return QTest::qWaitFor([&] { return menu->isVisible(); }) ? menu : nullptr;
        }
        return nullptr;
    }
    // Clicks an entry of a menu that is open.
    static void ClickEntry(QMenu* menu, QAction* entry) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    std::unique_ptr<TfrmCutList> form;
};
