// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

#include "monotonic_clock.h"

namespace tintwright {

// Ends a start-up probe the moment its window has painted once: prints the
// monotonic clock in nanoseconds, which the benchmark that started the probe
// compares with the clock it read before starting it, and leaves without
// tearing anything down, so only the start-up is measured.
class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      static_cast<QWidget*>(watched)->removeEventFilter(this);
      QMetaObject::invokeMethod(this, &FirstPaintExit::Report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() {
    std::printf("%lld\n", MonotonicNanoseconds());
    std::fflush(stdout);
    _exit(0);
  }
};

}  // namespace tintwright
