// The main window's page switching: a click on the tree shows one page or
// information view in the page rectangle.
#include "shell/main_window.h"

#include <commctrl.h>

#include "navigation/tree_view.h"
#include "services/environment.h"

namespace shell {

// Dispatch may set a page, a view, both or neither. If both are set, the view is shown second and
// wins, because each show hides every list first. The result tells OnTreeNotify whether to post
// the focus message.
bool MainWindow::TreeView1_NodeClick(const std::string& nodeText) {
  const navigation::ClickTarget target = navigation::Dispatch(nodeText);
  if (target.page) ShowPage(*target.page);
  if (target.view) ShowInformationView(*target.view);
  return target.page || target.view;
}

// Hiding every list first leaves exactly one list shown. SetVisible builds the list view on its
// first showing, so Handle is read only after it. SetRect then moves the new or existing window
// into the page rectangle.
void MainWindow::ShowPage(std::size_t page) {
  HideEveryList();
  pages_.SetVisible(page, true);
  shownList_ = pages_.Handle(page);
  SetFocus(shownList_);
  pages_.SetRect(page, PageRectangle());
}

// A view that matches no case falls out of the switch and shows nothing.
void MainWindow::ShowInformationView(navigation::InfoView view) {
  using navigation::InfoView;
  switch (view) {
    case InfoView::kComputer:
      return ShowInfoList(InfoList::kLstSysInfo,
                          [this](HWND list) { info::computerinfolisting(list, registry_); });
    case InfoView::kProcesses:
      return ShowInfoList(InfoList::kLstProcesses, info::processeslisting);
    case InfoView::kBios:
      return ShowInfoList(InfoList::kLstBIOS, [](HWND list) {
        UseComApartment();  // kept for the run: WMI is not started again on each visit
        info::WmiBiosSource bios;
        info::initBIOSList(list, bios);
      });
    case InfoView::kDrives:
      return ShowInfoList(InfoList::kLvwHD, [this](HWND list) {
        info::checkHDSpace(list, lblCheckedHDSPACE_->caption);
      });
    case InfoView::kSystem:
      return ShowInfoList(InfoList::kLstSysIn,
                          [this](HWND list) { info::systeminfolisting(list, registry_); });
    case InfoView::kInstalledPrograms:
      return ShowInfoList(InfoList::kLV1,
                          [this](HWND list) { info::getAllKeys(list, registryApi_); });
  }
}

// The list is shown, focused and placed before fill runs, so every visit fills the list again in
// its final size.
void MainWindow::ShowInfoList(InfoList list, const std::function<void(HWND)>& fill) {
  HideEveryList();
  HWND shown = InfoListWindow(list);
  ShowWindow(shown, SW_SHOW);
  shownList_ = shown;
  SetFocus(shown);
  PlaceInfoList(list, PageRectangle());
  fill(shown);
}

// The cursor is read when the notification arrives and mapped into the tree's client coordinates
// to find the node under the pointer. Selection changes made with the mouse are ignored here
// because the click branch has already handled them; only keyboard changes switch pages.
void MainWindow::OnTreeNotify(const NMHDR& header) {
  if (header.code == NM_CLICK) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(treeView1_, &cursor);
    // The tree takes the focus back when it has finished with the click.
    if (TreeView1_NodeClick(navigation::NodeTextAt(treeView1_, cursor)))
      PostMessageA(picBase_, kFocusShownList, 0, 0);
  } else if (header.code == TVN_SELCHANGEDA) {
    // The cast holds because a TVN_SELCHANGEDA notification carries an NMTREEVIEWA that begins
    // with this NMHDR.
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    if (change.action == TVC_BYKEYBOARD)
      TreeView1_NodeClick(navigation::NodeText(treeView1_, change.itemNew.hItem));
  }
}

}  // namespace shell
