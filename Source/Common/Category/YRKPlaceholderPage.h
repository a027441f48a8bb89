#pragma once
// YRKPlaceholderPage: the one look of a page whose part of the application is not built yet. It
// stands under the real page's class name where a tab, a menu row or a jump opens that page, and
// says so: the page's title, one line saying what will be there, and the note "敬请期待" in a
// rounded frame under it. pageName() is the class name of the page it stands for; the program's
// tour and its tests tell a placeholder by this class.
//
// A page built later registers under its own name and the placeholder is no longer made.
// Main thread only.

#include <string>

#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKPlaceholderPage : public YRKStockBaseViewController {
  FND_CLASS(YRKPlaceholderPage)

 public:
  static constexpr char kComingSoon[] = "敬请期待";
  static constexpr char kNoteIdentifier[] = "PlaceholderNote";

  YRKPlaceholderPage() = default;
  YRKPlaceholderPage(std::string pageName, std::string title, std::string line);

  const std::string& pageName() const { return pageName_; }
  const std::string& line() const { return line_; }

  void loadUIData() override;

  // The look alone, for a part of a page that is not built yet (a block under a tab): a clear
  // view of `frame` with the title, the line and the note, the title `top` points down.
  static ui::ViewPtr makeLook(const gfx::Rect& frame, const std::string& title, const std::string& line, double top);

 private:
  std::string pageName_, line_;
};

}  // namespace yrk
