#pragma once
// Tests' login page: it keeps the two callbacks a caller binds and runs them when the test says
// the person logged in or pressed back. `Page` is the page class the test needs under it; the
// test's own class names itself (FND_CLASS) and derives from this.

#include <utility>

#include "YRKLoginCallbackPage.h"

namespace yrk::test {

template <class Page>
class StandInLoginPage : public Page, public YRKLoginCallbackPage {
 public:
  void bindLoginSucessCallback(Callback callback) override { success_ = std::move(callback); }
  void bindBackNaviPressedCallback(Callback callback) override { back_ = std::move(callback); }
  void loggedIn() {
    if (success_) success_(this->template sharedAs<ui::ViewController>());
  }
  void backPressed() {
    if (back_) back_(this->template sharedAs<ui::ViewController>());
  }

 private:
  Callback success_, back_;
};

}  // namespace yrk::test
