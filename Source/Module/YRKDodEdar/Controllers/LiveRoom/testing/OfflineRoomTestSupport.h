#pragma once
// A viewer room page for tests without a network: it does not log in, and it works with an
// account manager and an audio/video manager of its own. Included by tests only.

#include <functional>
#include <memory>

#include "YRKDodEdarViewController.h"

namespace yrk::test {

class OfflineRoom : public YRKDodEdarViewController {
  FND_CLASS(OfflineRoom)

 public:
  void loginTX() override {}

 protected:
  YRKHpAccountManager& account() const override { return *account_; }
  YRKAVManager& av() const override { return *av_; }

 private:
  std::shared_ptr<YRKHpAccountManager> account_ = YRKHpAccountManager::create(
      {[](std::function<void(const fnd::Value&, const DLErrorPtr&)>) {}, nullptr, nullptr});
  std::unique_ptr<YRKAVManager> av_ = std::make_unique<YRKAVManager>();
};

}  // namespace yrk::test
