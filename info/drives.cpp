/*
 * Formats drive sizes and builds the drives view's columns and rows. Sizes go through
 * RoundedHundredths and GroupedHundredths with the user's separators, so every figure carries two
 * decimals. Each drive's row picks its unit from its free space, while the totals row always uses
 * GB and sums each drive's used space as clamped by UsedBytes.
 */
#include "info/drives.h"

#include <cctype>

namespace info {
namespace {

std::string Scaled(std::uint64_t bytes, std::uint64_t unit, const char* suffix,
                   const NumberSeparators& separators) {
  // 1.5 GiB at unit kGiB is 150 hundredths, shown as "1.50 GB" with the default separators.
  return GroupedHundredths(RoundedHundredths(bytes, unit), separators) + suffix;
}

std::string Gigabytes(std::uint64_t bytes, const NumberSeparators& separators) {
  return Scaled(bytes, kGiB, " GB", separators);
}

// A drive reporting more free than total space has nothing used, not a
// wrapped-around figure.
std::uint64_t UsedBytes(const DriveFacts& drive) {
  return drive.freeBytes < drive.totalBytes ? drive.totalBytes - drive.freeBytes : 0;
}

}  // namespace

std::array<InfoColumn, 5> DriveColumns(double listWidthTwips) {
  const double w = listWidthTwips / 5;
  return {{{"Volume", w},
           {"Type", w},
           {"Total Size", w},
           {"Free Space", w},
           {"Used Space", w > 60 ? w - 60 : 0}}};
}

std::string DriveSizeText(std::uint64_t bytes, std::uint64_t freeBytes,
                          const NumberSeparators& separators) {
  // The free space picks the unit for both figures: a 500 GiB drive with 0.5 GiB free shows its
  // total in MB.
  return freeBytes >= kGiB ? Gigabytes(bytes, separators) : Scaled(bytes, kMiB, " MB", separators);
}

std::string UsedSpaceText(std::uint64_t bytes, const NumberSeparators& separators) {
  // 512 KiB is 524288 bytes, which is 51200 hundredths of a KB, shown as "512.00 KB".
  if (bytes < kMiB) return Scaled(bytes, 1024, " KB", separators);
  if (bytes < kGiB) return Scaled(bytes, kMiB, " MB", separators);
  return Gigabytes(bytes, separators);
}

std::vector<DriveRow> DriveRows(const std::vector<DriveFacts>& drives,
                                const NumberSeparators& separators) {
  std::vector<DriveRow> rows;
  std::uint64_t total = 0, free = 0, used = 0;
  for (const DriveFacts& drive : drives) {
    // The cast to unsigned char keeps toupper defined for any char value.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive.letter)));
    rows.push_back({drive.volumeName + " (" + letter + ":)", "Local Disk",
                    DriveSizeText(drive.totalBytes, drive.freeBytes, separators),
                    DriveSizeText(drive.freeBytes, drive.freeBytes, separators),
                    UsedSpaceText(UsedBytes(drive), separators)});
    total += drive.totalBytes;
    free += drive.freeBytes;
    used += UsedBytes(drive);
  }
  const std::string line(17, '-');
  rows.push_back({line, line, line, line, line});
  // The totals row is in GB whatever the drives' sizes, and its count is the number of drives
  // passed in.
  rows.push_back({"", std::to_string(drives.size()) + " Local Disks", Gigabytes(total, separators),
                  Gigabytes(free, separators), Gigabytes(used, separators)});
  return rows;
}

}  // namespace info
