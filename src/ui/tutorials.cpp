/*
 * Puts together the address of a help page and the error for a desktop that cannot show it.
 * Neither function checks that the page exists.
 */
#include "ui/tutorials.h"

namespace tintwright {

std::string WindowsTutorialAddress(std::string_view start_dir, std::string_view page) {
  std::string address = "file:///";
  address += start_dir;
  address += "\\tutorials\\";
  address += page;
  return address;
}

EditorError HelpPageNotOpened(const std::filesystem::path& page) {
  using Piece = EditorError::Piece;
  return EditorError({Piece::Text("Cannot open the help page "), Piece::Path(page),
                      Piece::Text(": no program for web pages was found")});
}

}  // namespace tintwright
