#pragma once
// The left menu's stand-in, used by the window until the left menu is handed in: a page that
// says in its body which page it stands for, so a screenshot shows what is still to come. (The
// root tab bar's stand-in is the project context's RootViewControllerStandIn.)

#include <memory>
#include <string>
#include <vector>

#include "UIKit/ViewController.h"

namespace yrk {

// A page with a title and a few lines of text, centred.
class YrkStandInPage : public ui::ViewController {
  FND_CLASS(YrkStandInPage)

 public:
  YrkStandInPage(std::string heading, std::vector<std::string> lines);
  void loadView() override;

  const std::string& heading() const { return heading_; }

 private:
  std::string heading_;
  std::vector<std::string> lines_;
};

// The application opens on the live-video tab.
inline constexpr int64_t kYrkOpeningTab = 4;

ui::ViewControllerPtr makeLeftMenuStandIn();

}  // namespace yrk
