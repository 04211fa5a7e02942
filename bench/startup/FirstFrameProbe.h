#pragma once

#include <QObject>

class QWidget;

// Waits for the first painted frame of a window, then prints how long the process took to
// get there and how much memory it held at that moment, and quits:
//   first_frame_ms=<ms since the process started> rss_kib=<resident memory>
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_reported = false;
};
