// The envelope part without a page: the composer asked for until the page is back, the two
// refusals' alerts, and what a member's envelope does on each page, shown or hidden.
#include "YRKDodEdarEnvelopePart.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKDodEdarEnvelopePart_test {

using Part = YRKDodEdarEnvelopePart;
using Then = Part::Refusal::Then;

TEST(EnvelopePart, TheComposerStaysAskedForUntilThePageComesBack) {
  Part part;
  EXPECT_FALSE(part.composerAsked());
  part.askForComposer();
  EXPECT_TRUE(part.composerAsked());  // every balance answer now opens it
  part.askForComposer();
  EXPECT_TRUE(part.composerAsked());
  part.pageShown();
  EXPECT_FALSE(part.composerAsked());
}

TEST(EnvelopePart, TooFewCoinsOffersTheRechargeAndAnythingElseSendingAgain) {
  const auto poor = Part::refusal(1006, 1000);
  EXPECT_EQ(poor.message, "红包发送失败，光钻余额不足\r\n当前余额：1000币");
  EXPECT_EQ(poor.cancel, "关闭");
  EXPECT_EQ(poor.other, "去充值");
  EXPECT_EQ(poor.then, Then::Recharge);
  for (int32_t code : {0, 1, 1005, 1007, -1}) {
    const auto busy = Part::refusal(code, 1000);
    EXPECT_EQ(busy.message, "服务器忙，红包发送失败") << code;
    EXPECT_EQ(busy.other, "再发一次") << code;
    EXPECT_EQ(busy.then, Then::SendAgain) << code;
  }
}

TEST(EnvelopePart, AMembersEnvelopeOpensOnAShownPageAndLeavesALineExceptOnAHiddenAnchorPage) {
  struct Case {
    bool anchor, visible;
    bool open, closeAlerts, line;
  };
  for (const Case c : {Case{false, true, true, true, true}, Case{false, false, false, false, true},
                       Case{true, true, true, false, true}, Case{true, false, false, false, false}}) {
    const auto a = Part::arrival(c.anchor, c.visible);
    EXPECT_EQ(a.openPage, c.open) << c.anchor << c.visible;
    EXPECT_EQ(a.closeWebAlerts, c.closeAlerts) << c.anchor << c.visible;
    EXPECT_EQ(a.addLine, c.line) << c.anchor << c.visible;
  }
}

}  // namespace YRKDodEdarEnvelopePart_test
}  // namespace yrk
