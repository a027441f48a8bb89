#pragma once
// ui::Pasteboard: the place copied text goes to and is pasted from, as the platform's general
// pasteboard. Text fields and text views copy, cut and paste through generalPasteboard().
//
// Headless, the pasteboard keeps the string itself. A host with a real clipboard (the SDL
// window) installs a backing so that copy and paste reach the desktop's clipboard. changeCount
// rises with every change made through this object. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class Pasteboard {
 public:
  Pasteboard() = default;
  Pasteboard(const Pasteboard&) = delete;
  Pasteboard& operator=(const Pasteboard&) = delete;

  static Pasteboard& generalPasteboard();

  // The string on the pasteboard; nothing when it holds none.
  std::optional<std::string> string() const;
  void setString(std::string text);
  bool hasStrings() const { return string().has_value(); }
  int64_t changeCount() const { return changeCount_; }
  // Empties the pasteboard (between tests).
  void clear();

  // A system clipboard behind the pasteboard: `read` answers its text (nothing when empty),
  // `write` replaces it. Empty functions remove the backing.
  struct Backing {
    std::function<std::optional<std::string>()> read;
    std::function<void(const std::string&)> write;
  };
  void setBacking(Backing backing) { backing_ = std::move(backing); }

 private:
  std::optional<std::string> string_;
  int64_t changeCount_ = 0;
  Backing backing_;
};

}  // namespace ui
