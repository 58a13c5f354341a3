// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/centred_by_frame.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tintwright {
namespace {

// The frame the window manager drew around a window on the screen, as the
// platform reports it now, or none. The widget's own frame geometry is
// brought up to date only when the window moves, which a framed window need
// not do. Before the window manager has taken the window in, X11 can report
// the distance to the screen's edges instead, which is no frame.
QMargins FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return {};
  const QMargins frame = handle->frameMargins();
  const bool drawn =
      frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  return drawn ? frame : QMargins();
}

// Until a window is on the screen its frame is unknown; the windows already
// shown have the frame it will most likely get.
QMargins LikelyFrame() {
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (!shown->isVisible()) continue;
    const QMargins frame = FrameOf(*shown);
    if (!frame.isNull()) return frame;
  }
  return {};
}

// Places the window so that its frame's centre is the screen's. The place is
// given for the client area, which a window manager keeps where it is asked
// to be, whether or not the frame is known yet.
void PlaceByFrame(QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = window.size().grownBy(frame);
  const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                      area.y() + (area.height() - outer.height()) / 2);
  const QRect client(corner + QPoint(frame.left(), frame.top()), window.size());
  if (client != window.geometry()) window.setGeometry(client);
}

// Places the window as it is shown and as it takes its size, by the frame it
// will likely get, and again as it comes on the screen (its platform window
// is exposed) or is activated, until the window manager has framed it: then
// by its own frame, for the last time. A window manager may frame the window
// after all of these, and a busy one late, so while the window is shown and
// not yet framed the frame is looked for on a timer too: often during the
// first second, then now and then.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
    connect(&retry_, &QTimer::timeout, this, [this] {
      if (--retries_ == 0) retry_.setInterval(kLateLookInterval);
      Place();
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        // The platform window exists from here on.
        if (watched == &window_ && window_.windowHandle() != nullptr) {
          window_.windowHandle()->installEventFilter(this);
        }
        retries_ = kEarlyLooks;
        retry_.start(kEarlyLookInterval);
        [[fallthrough]];
      case QEvent::Resize:
      case QEvent::Expose:
      case QEvent::WindowActivate:
        Place();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static constexpr int kEarlyLooks = 50;
  static constexpr int kEarlyLookInterval = 20;  // milliseconds
  static constexpr int kLateLookInterval = 250;

  void Place() {
    if (!window_.isVisible()) {
      retry_.stop();
      return;
    }
    if (done_) return;
    const QMargins frame = FrameOf(window_);
    done_ = !frame.isNull();
    if (done_) retry_.stop();
    PlaceByFrame(window_, done_ ? frame : LikelyFrame());
  }

  QWidget& window_;
  QTimer retry_;
  int retries_ = 0;
  bool done_ = false;
};

}  // namespace

void CentreByFrame(QWidget& window) { window.installEventFilter(new FrameCentring(window)); }

}  // namespace tintwright
