// The main window's page switching: a click on the tree shows one page or
// information view in the page rectangle.
#include "shell/main_window.h"

#include <commctrl.h>

#include "navigation/tree_view.h"
#include "services/environment.h"

namespace shell {

bool MainWindow::TreeView1_NodeClick(const std::string& nodeText) {
  const navigation::ClickTarget target = navigation::Dispatch(nodeText);
  if (target.page) ShowPage(*target.page);
  if (target.view) ShowInformationView(*target.view);
  return target.page || target.view;
}

void MainWindow::ShowPage(std::size_t page) {
  HideEveryList();
  pages_.SetVisible(page, true);
  shownList_ = pages_.Handle(page);
  SetFocus(shownList_);
  pages_.SetRect(page, PageRectangle());
}

void MainWindow::ShowInformationView(navigation::InfoView view) {
  InfoList list = InfoList::kLstSysIn;
  switch (view) {
    case navigation::InfoView::kComputer:
      list = InfoList::kLstSysInfo;
      break;
    case navigation::InfoView::kProcesses:
      list = InfoList::kLstProcesses;
      break;
    case navigation::InfoView::kBios:
      list = InfoList::kLstBIOS;
      break;
    case navigation::InfoView::kDrives:
      list = InfoList::kLvwHD;
      break;
    case navigation::InfoView::kSystem:
      list = InfoList::kLstSysIn;
      break;
    case navigation::InfoView::kInstalledPrograms:
      list = InfoList::kLV1;
      break;
  }
  HideEveryList();
  HWND shown = InfoListWindow(list);
  ShowWindow(shown, SW_SHOW);
  shownList_ = shown;
  SetFocus(shown);
  PlaceInfoList(list, PageRectangle());
  switch (view) {
    case navigation::InfoView::kInstalledPrograms:
      info::getAllKeys(shown, registryApi_);
      break;
    case navigation::InfoView::kSystem:
      info::systeminfolisting(shown, registry_);
      break;
    case navigation::InfoView::kDrives:
      info::checkHDSpace(shown, lblCheckedHDSPACE_->caption);
      break;
    case navigation::InfoView::kBios: {
      UseComApartment();  // kept for the run: WMI is not started again on each visit
      info::WmiBiosSource bios;
      info::initBIOSList(shown, bios);
      break;
    }
    case navigation::InfoView::kProcesses:
      info::processeslisting(shown);
      break;
    case navigation::InfoView::kComputer:
      info::computerinfolisting(shown, registry_);
      break;
  }
}

void MainWindow::OnTreeNotify(const NMHDR& header) {
  if (header.code == NM_CLICK) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(treeView1_, &cursor);
    // The tree takes the focus back when it has finished with the click.
    if (TreeView1_NodeClick(navigation::NodeTextAt(treeView1_, cursor)))
      PostMessageA(picBase_, kFocusShownList, 0, 0);
  } else if (header.code == TVN_SELCHANGEDA) {
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    if (change.action == TVC_BYKEYBOARD)
      TreeView1_NodeClick(navigation::NodeText(treeView1_, change.itemNew.hItem));
  }
}

}  // namespace shell
