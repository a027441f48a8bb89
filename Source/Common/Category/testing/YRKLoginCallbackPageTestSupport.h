#pragma once
// Test support: a login page the test plays (the shell's or the project context's login page in
// tests of pages that ask for a login): loginSucceeded runs the bound success block with the
// page. Included by tests only.

#include <utility>

#include "CMViewController.h"
#include "YRKLoginCallbackPage.h"

namespace yrk::test {

class TestLoginPage : public CMViewController, public YRKLoginCallbackPage {
  FND_CLASS(TestLoginPage)

 public:
  void bindLoginSucessCallback(Callback callback) override { success_ = std::move(callback); }
  void bindBackNaviPressedCallback(Callback) override {}
  void loginSucceeded() {
    if (success_) success_(sharedAs<ui::ViewController>());
  }

 private:
  Callback success_;
};

}  // namespace yrk::test
