#pragma once
// A recording lottery redirect handler for the shell's tests (the lottery module's own handler
// lives above this layer): a tab jump switches the context to the lottery module and selects the
// lottery root's tab; web action codes are recorded and taken only when the test lists them.

#include <memory>
#include <set>
#include <vector>

#include "YRKProjectContext.h"
#include "YRKShellInterfaces.h"

namespace yrk {

class RecordingLotteryRedirectHandler : public YRKLTRedirectHandlerInterface {
 public:
  RecordingLotteryRedirectHandler(std::weak_ptr<RootViewControllerInterface> root, YRKProjectContext& context)
      : root_(std::move(root)), context_(context) {}

  void redirectTabBarVCWithIndex(int64_t index, const fnd::Value& userInfo) override {
    tabJumps.push_back(index);
    lastUserInfo = userInfo;
    context_.switchModeWithModeType(YRKProjectContext::kModuleLottery);
    auto root = root_.lock();
    if (auto lottery = root ? root->lotteryRoot() : nullptr) lottery->switchTabBarViewCtrlWithIndex(index);
  }
  bool handleBrowerRedirectActionWithCode(int64_t code, const std::string&, const std::string&) override {
    actionCodes.push_back(code);
    if (!takenCodes.count(code)) return false;
    context_.switchModeWithModeType(YRKProjectContext::kModuleLottery);
    return true;
  }

  std::set<int64_t> takenCodes;
  std::vector<int64_t> tabJumps;
  std::vector<int64_t> actionCodes;
  fnd::Value lastUserInfo;

 private:
  std::weak_ptr<RootViewControllerInterface> root_;
  YRKProjectContext& context_;
};

}  // namespace yrk
