// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/open_document.h"

#include "document/document_file.h"
#include "document/table_reading.h"
#include "editing/combinations.h"

namespace tintwright {
namespace {

// Re-aims VehicleLine when the load ends, however it ends.
class VehicleLineFollower {
 public:
  VehicleLineFollower(EditorState& state, int chosen_vehicle)
      : state_(state), chosen_vehicle_(chosen_vehicle) {}
  VehicleLineFollower(const VehicleLineFollower&) = delete;
  VehicleLineFollower& operator=(const VehicleLineFollower&) = delete;
  ~VehicleLineFollower() {
    // With no vehicle chosen, VehicleLine keeps whatever value it has when the load ends.
    if (IsVehicle(chosen_vehicle_)) state_.VehicleLine = LineOfVehicle(state_, chosen_vehicle_);
  }

 private:
  EditorState& state_;
  int chosen_vehicle_;
};

}  // namespace

void OpenDocument(EditorState& state, const std::filesystem::path& path, int chosen_vehicle) {
  // Must be a named object declared before the load: its destructor then runs after LoadDocument
  // has returned or thrown. An unnamed temporary would die at the end of this statement and aim
  // VehicleLine by the old text.
  const VehicleLineFollower follower(state, chosen_vehicle);
  LoadDocument(state, path);
}

}  // namespace tintwright
