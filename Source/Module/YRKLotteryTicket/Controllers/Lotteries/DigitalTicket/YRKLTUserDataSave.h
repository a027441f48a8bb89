#pragma once
// YRKLTUserDataSave: the lottery's saved selections (the lines a user keeps for a game, under
// the game id in decimal). Values are kept in memory and written, on saveConfigerData, as one
// JSON file in Documents ("YRKLTUserData.json", written to a temporary file and renamed), read
// back on first use. A damaged file reads as empty. Main thread.

#include <string>

#include "Foundation/Value.h"

namespace yrk {

class YRKLTUserDataSave {
 public:
  static YRKLTUserDataSave& sharingUserDataSave();

  fnd::Value attribute(const std::string& key);
  void setAttribute(const std::string& key, const fnd::Value& value);
  void removeAttribute(const std::string& key);
  bool saveConfigerData();
  // Forgets what is in memory, so that the next use reads the file again (a restart).
  void reload();

 private:
  void load();
  bool loaded_ = false;
  fnd::Value values_ = fnd::Value::dictionary();
};

}  // namespace yrk
