#include "document/fixed_texts.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace tintwright {
namespace {

constexpr std::array<std::string_view, 7> kPlaceholderLines = {
    "Этот файл пуст, так как вы не загрузив файл carcols.dat нажали на ",
    "кнопку \"Сохранить\". От куда я это знаю? Все просто по другому это ",
    "произойти не могло. Надеюсь у вас есть копия файла carcols.dat",
    "я ведь даже положил ее в комлект с программой. Кстати спасибо за ",
    "использование моего русификатора! От куда я и это знаю? Еще проще - ",
    "это сообщение писал я и оно есть только в русской версии программы!",
    "Ладно пора заканчивать. И так длинно получилось :)",
};

// The source is UTF-8; the placeholder holds only ASCII and the Russian
// alphabet, which Windows-1251 maps as А..я -> C0..FF, Ё -> A8, ё -> B8.
std::string Windows1251FromUtf8(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      continue;
    }
    if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size()) {
      throw std::logic_error("placeholder text holds a character outside Windows-1251");
    }
    const auto code_point =
        static_cast<unsigned>((lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    if (code_point >= 0x410 && code_point <= 0x44F) {
      bytes += static_cast<char>(0xC0 + (code_point - 0x410));
    } else if (code_point == 0x401) {
      bytes += static_cast<char>(0xA8);
    } else if (code_point == 0x451) {
      bytes += static_cast<char>(0xB8);
    } else {
      throw std::logic_error("placeholder text holds a character outside Windows-1251");
    }
  }
  return bytes;
}

}  // namespace

const std::string& PlaceholderText() {
  static const std::string text = [] {
    std::string joined;
    for (std::string_view line : kPlaceholderLines) {
      joined += Windows1251FromUtf8(line);
      joined += "\r\n";
    }
    return joined;
  }();
  return text;
}

}  // namespace tintwright
