// The help menu and the tray menu: each item's caption and what choosing it
// does. The windows only carry the choice out.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/web_addresses.h"

namespace shell {

enum class MenuAction { kSeparator, kOpen, kShowAboutBox, kShowApplication, kAskExit };

struct MenuItem {
  std::string_view caption;
  MenuAction action;
  // What kOpen opens with the shell: a web address, or a file beside the program.
  std::string_view target = {};
  bool besideProgram = false;
};

// The help button's menu, in the order it shows.
inline constexpr MenuItem kHelpMenu[] = {
    {"Help", MenuAction::kOpen, "\\manual.chm", true},
    {"About Product", MenuAction::kShowAboutBox},
    {"-", MenuAction::kSeparator},
    {"Homepage", MenuAction::kOpen, web::kMakerHome},
    {"Feedback (Bug, Suggestion)...", MenuAction::kOpen, web::kMakerSupport},
    {"Check For Updates", MenuAction::kOpen, web::kMakerProducts},
};

// The tray icon's menu, as the popup menu is given it and as it answers.
inline constexpr const char* kTrayMenuList = "Show Application, HomePage, Help,-,Exit";
inline constexpr MenuItem kTrayMenu[] = {
    {"Show Application", MenuAction::kShowApplication},
    {"HomePage", MenuAction::kOpen, web::kProductHome},
    {"Help", MenuAction::kOpen, "\\Help.txt", true},
    {"-", MenuAction::kSeparator},
    {"Exit", MenuAction::kAskExit},
};

// The item with exactly that caption; none for the empty text (the menu was
// dismissed) or a caption the menu lacks.
const MenuItem* FindMenuItem(std::span<const MenuItem> menu, std::string_view caption);

// What kOpen hands the shell: a file's name follows the program's folder.
std::string OpenTarget(const MenuItem& item, std::string_view programFolder);

}  // namespace shell
