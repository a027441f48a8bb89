#pragma once
// fnd::Sandbox: the application's folders. Everything the program keeps lives under one root:
//
//   <root>/Documents
//   <root>/Library/Caches
//   <root>/Library/Preferences        (user defaults of the standard domain)
//   <root>/tmp
//   <root>/AppGroup/<group id>        (shared by the program and its widget)
//   <root>/Keychain                   (see Keychain.h)
//
// The root is $QUILLON_HOME when set, otherwise $XDG_DATA_HOME/quillon, otherwise
// ~/.local/share/quillon. It is read once and kept; tests that point QUILLON_HOME somewhere else
// call reset(). Each accessor creates its folder (with parents) when it is missing, so a caller
// can write into the answer at once; when creation fails the path is still answered and the
// caller's write fails with its own error.
//
// The root is private to its owner (mode 0700, whatever the files below it have): made so, and
// narrowed when it is resolved if others may enter it.

#include <optional>
#include <string>
#include <string_view>

namespace fnd {

class Sandbox {
 public:
  // The app group the program and the widget share.
  static constexpr std::string_view kAppGroupId = "daver.ezudorUvadu";

  static std::string root();
  static std::string documents();
  static std::string library();
  static std::string libraryCaches();
  static std::string libraryPreferences();
  static std::string tmp();
  // The shared container of an app group; nullopt for an id that cannot name a folder (empty,
  // ".", ".." or containing "/").
  static std::optional<std::string> appGroupContainer(std::string_view groupId);
  // True for names that denote an app group: the shared group id, or a name starting with
  // "group.".
  static bool isAppGroup(std::string_view name);

  // Forgets the kept root; the next call reads the environment again.
  static void reset();
};

}  // namespace fnd
