// The lottery account's binding before a lottery page opens: a bound user goes on at once, a
// binding that fails says so and goes nowhere, one that succeeds goes on.
#include "YRKLotteryBaseViewController.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"

namespace yrk {
namespace YRKLotteryBase_test {

TEST(LotteryBinding, BoundGoesOnFailedSaysSoBoundNowGoesOn) {
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  struct Reset {
    ~Reset() { YRKLotteryBaseViewController::setBinder(nullptr); }
  } reset;
  auto page = CMViewController::create<YRKLotteryBaseViewController>();
  int done = 0, binds = 0;
  bool fail = false;
  bool bound = true;
  YRKLotteryBaseViewController::setBinder(
      [&](const std::string&, const std::string&, std::function<void(const DLErrorPtr&)> answer) {
        ++binds;
        answer(fail ? DLError::make("bind", 1, fnd::Value::dictionary({{kNSLocalizedDescriptionKey, "账户不存在"}})) : nullptr);
      },
      [&] { return bound; });
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(binds, 0) << "a bound user is not bound again";

  bound = false;
  fail = true;
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(done, 1);
  ASSERT_FALSE(ui::ToastCenter::shared().shownTexts().empty());
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "登录失败,请稍后再试:账户不存在");

  fail = false;
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(done, 2);
  ui::ToastCenter::shared().clear();
  window.reset();
  ui::WindowRegistry::shared().reset();
}

}  // namespace YRKLotteryBase_test
}  // namespace yrk
