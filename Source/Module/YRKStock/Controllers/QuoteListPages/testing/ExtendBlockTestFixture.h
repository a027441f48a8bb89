#pragma once
// Test fixture of the content blocks: the quote list page fixture (simulated exchange on the
// market channel, virtual clock, navigation shell) with a loopback news server, a root page on
// the navigation controller and a plain host view on it.
//
// For test programs (header only; uses GoogleTest).

#include <functional>
#include <memory>
#include <vector>

#include "JsonHttpServer.h"
#include "YRKExtendContentHostView.h"
#include "YRKStockBaseViewController.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk::test {

class ExtendBlockTest : public QuoteListPageTest {
 protected:
  explicit ExtendBlockTest(int32_t extraShares) : QuoteListPageTest(extraShares) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    ASSERT_TRUE(news.start(0));
    root = CMViewController::create<YRKStockBaseViewController>();
    showInNavigation(root);
    host = YRKExtendContentHostView::create({{0, 0}, {375, 600}});
    root->view()->addSubview(host);
  }
  void TearDown() override {
    host.reset();
    news.stop();
    QuoteListPageTest::TearDown();
  }

  // The bodies of the 2955 requests the exchange received since the last call.
  std::vector<fnd::Bytes> newRequests() {
    std::vector<fnd::Bytes> out;
    const auto packets = market.receivedPackets();
    for (size_t i = seen_; i < packets.size(); ++i)
      if (packets[i].type == 2955) out.push_back(packets[i].body);
    seen_ = packets.size();
    return out;
  }
  // Until `condition` holds and every queue and the run loop are idle.
  bool waitFor(const std::function<bool()>& condition) {
    return waitUntil(condition, 60) && waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) &&
           driver.runUntilIdle();
  }
  void settle() { waitFor([] { return true; }); }

  quillon::peers::JsonHttpServer news;
  std::shared_ptr<YRKStockBaseViewController> root;
  std::shared_ptr<YRKExtendContentHostView> host;

 private:
  size_t seen_ = 0;
};

}  // namespace yrk::test
