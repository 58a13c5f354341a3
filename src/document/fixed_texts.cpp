// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/fixed_texts.h"

#include <array>
#include <string_view>

#include "document/windows1251.h"

namespace tintwright {
namespace {

// The source is UTF-8; the document holds Windows-1251.
constexpr std::array<std::string_view, 7> kPlaceholderLines = {
    "Этот файл пуст, так как вы не загрузив файл carcols.dat нажали на ",
    "кнопку \"Сохранить\". От куда я это знаю? Все просто по другому это ",
    "произойти не могло. Надеюсь у вас есть копия файла carcols.dat",
    "я ведь даже положил ее в комлект с программой. Кстати спасибо за ",
    "использование моего русификатора! От куда я и это знаю? Еще проще - ",
    "это сообщение писал я и оно есть только в русской версии программы!",
    "Ладно пора заканчивать. И так длинно получилось :)",
};

}  // namespace

// The first call builds the text and later calls return that same string, so the reference stays
// valid while the program runs and the conversion is done once.
const std::string& PlaceholderText() {
  static const std::string text = [] {
    std::string joined;
    for (std::string_view line : kPlaceholderLines) {
      joined += Windows1251FromUtf8(line);
      // The last line gets its break too: split at breaks, the text gives eight pieces, the last
      // one empty, which LineDocument counts as seven lines.
      joined += "\r\n";
    }
    return joined;
  }();
  return text;
}

}  // namespace tintwright
