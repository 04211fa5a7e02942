#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Delivers a close request the way the window system does (its Alt+F4 or close button): to
// the native window that holds the screen — the program's one window — which hands it to the
// screen on top.
inline void RequestCloseFromWindowSystem(QWidget& screen) {
    QCloseEvent request;
    QCoreApplication::sendEvent(screen.window()->windowHandle(), &request);
}
