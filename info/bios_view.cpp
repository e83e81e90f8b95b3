/*
 * Rebuilds the BIOS list: with drawing paused, it clears the rows, sets the two property columns,
 * then adds one block of rows per instance.
 */
#include "info/info_views.h"

#include "info/info_list.h"

namespace info {
namespace {

void bioslisting(HWND lstBIOS, BiosSource& source) {
  AddRows(lstBIOS, BiosRows(source.Instances()));
}

}  // namespace

void initBIOSList(HWND lstBIOS, BiosSource& source) {
  RedrawPause pause(lstBIOS);
  ClearRows(lstBIOS);
  SetColumns(lstBIOS, kPropertyColumns);
  bioslisting(lstBIOS, source);
}

}  // namespace info
