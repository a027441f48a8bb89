#pragma once
// Test support of the stock pop menu (included by tests only): ScopedPopMenuPages gives the menu
// a page maker that records every request ("<page> <code>") and makes a plain page named after
// it (or nothing, with makePages off); the maker in place before comes back when it goes.
// withMenuShown presses a gallery page's menu button once the page shows.

#include <memory>
#include <string>
#include <vector>

#include "CMPopTypeMenu.h"
#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"

namespace yrk::popmenu_test {

class ScopedPopMenuPages {
 public:
  ScopedPopMenuPages() : before_(CMPopTypeMenu::pageMaker()) {
    auto state = state_;
    CMPopTypeMenu::setPageMaker([state](const CMPopTypeMenuPageRequest& r) -> ui::ViewControllerPtr {
      state->requests.push_back(r);
      if (!state->makePages) return nullptr;
      auto page = std::make_shared<ui::ViewController>();
      page->setTitle(r.page);
      return page;
    });
  }
  ~ScopedPopMenuPages() { CMPopTypeMenu::setPageMaker(before_); }
  ScopedPopMenuPages(const ScopedPopMenuPages&) = delete;
  ScopedPopMenuPages& operator=(const ScopedPopMenuPages&) = delete;

  const std::vector<CMPopTypeMenuPageRequest>& requests() const { return state_->requests; }
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& r : state_->requests) out.push_back(r.page + " " + r.code);
    return out;
  }
  void setMakePages(bool on) { state_->makePages = on; }

 private:
  struct State {
    std::vector<CMPopTypeMenuPageRequest> requests;
    bool makePages = true;
  };
  CMPopTypeMenuPageMaker before_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A gallery page (in its navigation controller) whose menu button is pressed once it shows.
template <class Page>
ui::ViewControllerPtr withMenuShown(ui::ViewControllerPtr controller) {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(controller);
  std::weak_ptr<Page> page = std::dynamic_pointer_cast<Page>(nav ? nav->topViewController() : controller);
  fnd::DispatchQueue::mainQueue().async([page] {
    if (auto p = page.lock()) p->handleMenuBtnPressed(nullptr);
  });
  return controller;
}

}  // namespace yrk::popmenu_test
