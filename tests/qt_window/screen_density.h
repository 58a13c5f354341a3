// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

namespace tintwright {

// Puts the offscreen platform on one screen of `dpi` dots per inch, as a
// desktop at that display scale reports it (the base of 96 is what Qt scales
// from), and of `width` × `height` pixels. Its settings go to a file in the current folder, named
// without a drive letter, whose colon would end the platform's argument; the file is read when the
// application starts, and removed with this object; tests at the same density may run side by side.
class ScreenDensity {
 public:
  explicit ScreenDensity(int dpi, int width = 1920, int height = 1440)
      : file_(QString("offscreen-%1dpi-%2.json").arg(dpi).arg(QCoreApplication::applicationPid())) {
    if (file_.open(QIODevice::WriteOnly)) {
      file_.write(R"({"screens": [{"name": "screen", "width": )" + QByteArray::number(width) +
                  R"(, "height": )" + QByteArray::number(height) + R"(, "logicalDpi": )" +
                  QByteArray::number(dpi) + R"(, "logicalBaseDpi": 96}]})");
      file_.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file_.fileName().toLocal8Bit());
  }
  ~ScreenDensity() { file_.remove(); }
  ScreenDensity(const ScreenDensity&) = delete;
  ScreenDensity& operator=(const ScreenDensity&) = delete;

 private:
  QFile file_;
};

}  // namespace tintwright
