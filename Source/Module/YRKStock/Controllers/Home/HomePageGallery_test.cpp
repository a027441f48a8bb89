// Gallery pages of the home tab in both themes: the self stocks with the recently browsed ones,
// the list sorted by change, the hot-anchor strip in the header and the floating hot-anchor bar;
// quotes and names from the simulated exchange, without a market connection.
#include <gtest/gtest.h>

#include "CMHomeHotView.h"
#include "UIKit/NavigationController.h"
#include "testing/HomePageTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace HomePageGallery_test {

using quillon::peers::HomeHotPeer;
using quillon::peers::SimExchange;

const SimExchange& exchange() {
  static const SimExchange e;
  return e;
}
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

std::shared_ptr<test::MemoryHomeLists> galleryLists() {
  auto lists = std::make_shared<test::MemoryHomeLists>();
  const auto codes = test::exchangeShares(exchange(), 11);
  for (size_t i = 0; i < 8; ++i) lists->self.push_back(test::exchangeItem(exchange(), codes[i], galleryTime()));
  for (size_t i = 8; i < 11; ++i) lists->history.push_back(test::exchangeItem(exchange(), codes[i], galleryTime()));
  lists->top = 2;
  lists->sz = test::exchangeItem(exchange(), "SH000001", galleryTime());
  lists->cy = test::exchangeItem(exchange(), "SZ399006", galleryTime());
  return lists;
}

// The pages as a returning user sees them: no first-start guide over them.
class Gallery_HomePage : public ::testing::Test {
 protected:
  void SetUp() override { HomeViewController::setFirstStartOfVersion([] { return false; }); }
  void TearDown() override { HomeViewController::setFirstStartOfVersion(nullptr); }
};

// The home page in a navigation controller; `prepare` runs once its view is loaded.
quillon::gallery::PageBuilder homePage(std::function<void(HomeViewController&)> prepare = nullptr,
                                       std::function<std::shared_ptr<test::MemoryHomeLists>()> lists = galleryLists) {
  return [prepare, lists] {
    HomeViewController::setDefaultLists(lists());
    auto page = CMViewController::create<HomeViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    page->view();
    if (prepare) prepare(*page);
    HomeViewController::setDefaultLists(nullptr);
    return nav;
  };
}

TEST_F(Gallery_HomePage, Plain) {
  quillon::gallery::showPage(__FILE__, "HomePage", "Plain", quillon::gallery::kDefaultPageSize, homePage());
}

// A new user's home: no self stocks and no history, the empty-list cell under the header.
TEST_F(Gallery_HomePage, EmptyList) {
  quillon::gallery::showPage(__FILE__, "HomePage", "EmptyList", quillon::gallery::kDefaultPageSize,
                             homePage(nullptr, [] {
                               auto lists = std::make_shared<test::MemoryHomeLists>();
                               lists->sz = test::exchangeItem(exchange(), "SH000001", galleryTime());
                               lists->cy = test::exchangeItem(exchange(), "SZ399006", galleryTime());
                               return lists;
                             }));
}

TEST_F(Gallery_HomePage, Sorted) {
  quillon::gallery::showPage(__FILE__, "HomePage", "Sorted", quillon::gallery::kDefaultPageSize,
                             homePage([](HomeViewController& page) { page.stockHeaderView()->barView()->zdTapped(); }));
}

TEST_F(Gallery_HomePage, HotStrip) {
  quillon::gallery::showPage(__FILE__, "HomePage", "HotStrip", quillon::gallery::kDefaultPageSize,
                             homePage([](HomeViewController& page) {
                               page.homeHotViewNotify(test::hotResponse(1, HomeHotPeer::sampleAnchors()));
                             }));
}

TEST_F(Gallery_HomePage, HotPanel) {
  quillon::gallery::showPage(__FILE__, "HomePage", "HotPanel", quillon::gallery::kDefaultPageSize,
                             homePage([](HomeViewController& page) {
                               page.homeHotViewNotify(test::hotResponse(2, HomeHotPeer::sampleAnchors()));
                             }));
}

}  // namespace HomePageGallery_test
}  // namespace yrk
