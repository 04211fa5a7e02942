#pragma once

#include <QKeyEvent>

// What a key does to the edit box of a table kind.
enum class TableKey {
    Other,
    Next,     // Tab and Down
    Previous, // Up
    Enter,    // only in the edit box itself
};

// With Ctrl or Alt the keys belong to the frame (Ctrl+Enter checks, Alt+F4 asks to quit).
inline TableKey TableKeyOf(const QEvent& event, bool inEditBox) {
    if (event.type() != QEvent::KeyPress)
        return TableKey::Other;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return TableKey::Other;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
        return TableKey::Next;
    case Qt::Key_Up:
        return TableKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return inEditBox ? TableKey::Enter : TableKey::Other;
    default:
        return TableKey::Other;
    }
}
