#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Delivers a close request the way the window system does (its Alt+F4 or close button): to
// the native window, which hands it to the widget as a spontaneous close event.
inline void RequestCloseFromWindowSystem(QWidget& window) {
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
}
