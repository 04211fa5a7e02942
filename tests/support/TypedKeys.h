#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Sends a text to a widget key by key, Polish letters too, as a pupil's keyboard sends them:
// each character is a key press and release with no key code of its own.
inline void TypeKeyByKey(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}
