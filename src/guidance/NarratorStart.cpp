/*
 * Routes a comment to the narrator screen its letter names and lets only one speak at a time. Each
 * request with a known letter is counted in the shared services, even one then refused, and
 * CommentAllowed decides on the new count.
 */
#include "NarratorStart.h"

#include "guidance/NarratorScreen.h"
#include "guidance/Narrators.h"
#include "platform/MediaPlayer.h"

#include <QWidget>

namespace {
constexpr unsigned int PauseBeforeVoiceMs = 100;
}

NarratorStart::NarratorStart(SharedServices& services, NarratorScreen& girl,
                             NarratorScreen& ravozore, NarratorScreen& boy)
    : m_services(services)
    , m_girl(girl)
    , m_ravozore(ravozore)
    , m_boy(boy) {}

// 'D', 'M' and 'C' pick the three screens; any other letter gives null, so the request is ignored
// uncounted.
NarratorScreen* NarratorStart::ScreenFor(char narrator) {
    switch (narrator) {
    case 'D':
        return &m_girl;
    case 'M':
        return &m_ravozore;
    case 'C':
        return &m_boy;
    default:
        return nullptr;
    }
}

// The narrators centre themselves, so where the caller wanted one is not used.
void NarratorStart::StartNarrator(char narrator, QPoint, const std::string& comment) {
    NarratorScreen* screen = ScreenFor(narrator);
    if (!screen)
        return;
    ++m_services.CommentCount;
    if (!CommentAllowed(m_services.CommentCount))
        return;
    if (m_starting || m_girl.isVisible() || m_ravozore.isVisible() || m_boy.isVisible())
        return;
    m_starting = true;
    // The shared sound player closes after the pause, before the voice opens. Speak returns only
    // once the screen has closed, so m_starting stays set throughout.
    m_services.Delay(PauseBeforeVoiceMs);
    m_services.SoundPlayer().close();
    screen->Speak(comment);
    m_starting = false;
}
