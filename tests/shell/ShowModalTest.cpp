/*
 * Checks ShowModal on a QDialog. While it runs, other visible windows are disabled, except the
 * parent that holds the dialog. Windows shown from inside stay enabled. Afterwards each window
 * gets back the enabled state it had before, so one that was already disabled stays disabled.
 */
#include "shell/ShowModal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ShowModal, WindowsUpBeforeItWaitAndWindowsShownFromItTakeInput) {
    QWidget backdrop(nullptr, Qt::Window);
    QDialog room(&backdrop, Qt::Window);
    QDialog switchedOff(&backdrop, Qt::Window);
    QDialog chooser(&backdrop, Qt::Window);
    QDialog exercise(&backdrop, Qt::Window);
    backdrop.show();
    room.show();
    switchedOff.setEnabled(false);
    switchedOff.show();

    bool checked = false;
    // Runs inside ShowModal's wait. Hiding the chooser at the end is what lets ShowModal return.
    QTimer::singleShot(0, &chooser, [&] {
        EXPECT_FALSE(room.isEnabled());
        EXPECT_TRUE(backdrop.isEnabled()); // it holds the chooser
        exercise.show();
        EXPECT_TRUE(exercise.isEnabled());
        // No Qt modal widget is active, so the blocking does not come from Qt's own window
        // modality.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(chooser.isEnabled());
        checked = true;
        chooser.hide();
    });
    ShowModal(chooser);

    EXPECT_TRUE(checked);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(room.isEnabled());
    EXPECT_FALSE(switchedOff.isEnabled());
}

} // namespace
