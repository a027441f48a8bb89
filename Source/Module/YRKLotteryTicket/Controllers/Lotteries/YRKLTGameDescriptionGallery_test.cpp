// Gallery pages of the game description page: the Quick3 and double colour ball rules and the
// intelligent chase's introduction, each loaded from the loopback news server's help folder under
// its own bar.
#include <gtest/gtest.h>

#include <filesystem>

#include "CMURLProtocol.h"
#include "DLTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "NewsWebServer.h"
#include "YRKLTGameDescriptionViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTGameDescriptionGallery_test {

class Gallery_GameDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(news.start());
    fnd::UserDefaults::standard().setString(news.base(), "NewsWebServer");
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    news.stop();
    std::filesystem::remove_all(folder);
  }
  // The page of `type` with its help file loaded.
  static ui::ViewControllerPtr loaded(int32_t type) {
    auto page = YRKLTGameDescriptionViewController::initWithType(type);
    page->view();
    EXPECT_TRUE(test::waitUntil(
        [&] { return !page->webView()->isLoading() && !page->webView()->headlessEngine()->html().empty(); }, 20));
    return page;
  }
  void show(const char* name, int32_t type) {
    quillon::gallery::showPage(__FILE__, "GameDescription", name, quillon::gallery::kDefaultPageSize,
                               [type] { return loaded(type); });
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("lottery-help-gallery-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  quillon::peers::NewsWebServer news{folder.string(), [](const std::string&) { return std::nullopt; }};
  CMURLProtocol::Registration loading;
};

TEST_F(Gallery_GameDescription, Quick3Rules) { show("Quick3Rules", YRKLTGameDescriptionViewController::kQuick3Rules); }
TEST_F(Gallery_GameDescription, DoubleColourBallRules) { show("DoubleColourBallRules", 1); }
TEST_F(Gallery_GameDescription, ChaseIntroduction) {
  show("ChaseIntroduction", YRKLTGameDescriptionViewController::kChaseIntroduction);
}

}  // namespace YRKLTGameDescriptionGallery_test
}  // namespace yrk
