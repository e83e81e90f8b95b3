// Simple facts about the machine and its user, for the computer view.
#pragma once

#include <string>

class GetInfomation {
 public:
  // The TEMP folder without trailing backslashes; created when missing.
  std::string TempDir();
  std::string GetUSERNAME();
  std::string GetSystemDrive();
  std::string GetWinDir();
  // Warns the user and answers the empty text when the folder is unknown.
  std::string SystemDir();
  // The English name of the user's default language.
  std::string GetLanguage();
  // Sets `name` to the computer's name; always answers 0.
  int NameOfTheComputer(std::string& name);

 private:
  // The characters before the first NUL; the empty text when there is none.
  static std::string TrimNull(const std::string& text);
};
