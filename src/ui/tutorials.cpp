#include "ui/tutorials.h"

namespace tintwright {

std::string WindowsTutorialAddress(std::string_view start_dir, std::string_view page) {
  std::string address = "file:///";
  address += start_dir;
  address += "\\tutorials\\";
  address += page;
  return address;
}

}  // namespace tintwright
