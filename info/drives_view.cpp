#include "info/info_views.h"

#include <optional>

#include "info/info_list.h"
#include "info/platform_facts.h"

namespace info {
namespace {

// A fixed drive's label and sizes; none when the drive is not fixed or its
// sizes cannot be read.
std::optional<DriveFacts> FixedDrive(char letter) {
  const char root[] = {letter, ':', '\\', '\0'};
  if (GetDriveTypeA(root) != DRIVE_FIXED) return std::nullopt;
  ULARGE_INTEGER available{}, total{};
  if (!GetDiskFreeSpaceExA(root, &available, &total, nullptr)) return std::nullopt;
  char volumeName[MAX_PATH + 1] = {};
  if (!GetVolumeInformationA(root, volumeName, sizeof volumeName, nullptr, nullptr, nullptr,
                             nullptr, 0))
    volumeName[0] = '\0';
  return DriveFacts{letter, volumeName, total.QuadPart, available.QuadPart};
}

}  // namespace

std::vector<DriveFacts> FixedDrives() {
  std::vector<DriveFacts> drives;
  for (char letter = 'A'; letter <= 'V'; ++letter)
    if (std::optional<DriveFacts> drive = FixedDrive(letter)) drives.push_back(std::move(*drive));
  return drives;
}

void driveslisting(HWND lvwHD) {
  const std::vector<DriveFacts> drives = FixedDrives();
  RedrawPause pause(lvwHD);
  ClearRows(lvwHD);
  SetColumns(lvwHD, DriveColumns(WidthTwips(lvwHD)));
  for (const DriveRow& row : DriveRows(drives, UserSeparators())) AddRow(lvwHD, row);
}

void checkHDSpace(HWND lvwHD, std::string& checkedCaption) {
  if (checkedCaption != "0") return;
  driveslisting(lvwHD);
  checkedCaption = std::string("1");  // not = "1": a false -Wrestrict in GCC 12
}

}  // namespace info
