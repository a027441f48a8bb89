#pragma once
// Test support of the start-up prompts: dispatch answers made by the loopback dispatch server's
// own encoder and read by the real reply class, services that record what the prompts hand over
// (and still go through the platform's opener), and a fixture with a shown window on a virtual
// clock whose prompts keep their files in a folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "DispatchServer.h"
#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "Foundation/Sandbox.h"
#include "MRDPackageData1000.h"
#include "MarketServer.h"
#include "UIKit/Application.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YrkAppStartPrompts.h"

namespace yrk::test {

// A dispatch answer carrying only prompts (no server lists), as the dispatch server sends it.
inline quillon::peers::DispatchAnswer promptAnswer() {
  quillon::peers::DispatchAnswer a;
  a.noticeText = "今日系统升级维护，夜间行情可能延迟。";
  a.tipType = 2;
  a.crc = 77;
  a.isAlertUpdate = false;
  a.isForceUpdate = false;
  a.updateNotice = "新版本：行情刷新更快，新增港股通持仓提醒。";
  a.downloadAddrs = "https://127.0.0.1/download/quillon";
  return a;
}

// The answer's body cut to its first `bodyBytes` bytes (all of it by default), framed as the
// server frames it and parsed by the client's reply class.
inline std::shared_ptr<MRDPackageData1000> parsedAnswer(const quillon::peers::DispatchAnswer& answer,
                                                        size_t bodyBytes = std::numeric_limits<size_t>::max()) {
  fnd::Bytes body = quillon::peers::encodeDispatchAnswerBody(answer);
  if (bodyBytes < body.size()) body.resize(bodyBytes);
  const fnd::Bytes packet = quillon::peers::frameMarketPacket(0x21, 1000, 0, body);
  auto reply = std::make_shared<MRDPackageData1000>();
  EXPECT_EQ(reply->parseFromData(packet, static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet))),
            1u);
  return reply;
}

// Records each hand-over, then does what the real one does.
class RecordingPromptServices : public YrkStartPromptsServices {
 public:
  std::vector<std::string> calls;
  bool openURL(const std::string& url) override {
    calls.push_back("open " + url);
    return YrkStartPromptsServices::openURL(url);
  }
  void openStorePage() override {
    calls.push_back("store");
    YrkStartPromptsServices::openStorePage();
  }
  // No navigation controller here: the page is only recorded.
  bool openInAppBrowser(const std::string& url) override {
    calls.push_back("browser " + url);
    return true;
  }
};

class StartPromptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::TimeZone::setLocal(fnd::TimeZone::named("Asia/Shanghai"));
    ui::Screen::setMetrics({375, 667}, 2);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(fnd::Sandbox::root()) / "prompts" / info->test_suite_name() / info->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    gradePath = (folder / "AppStoreGrade.plist").string();
    openedBefore = ui::Application::sharedApplication().openedURLs().size();
  }
  void TearDown() override {
    prompts.reset();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    fnd::Device::current().reset();
    fnd::TimeZone::setLocal(std::nullopt);
  }

  std::string gradeFile() const { return gradePath; }
  std::string archiveFolder() const { return (folder / "KeyedArchiver").string(); }

  // A new run of the application: fresh prompts over the same files.
  std::shared_ptr<YrkAppStartPrompts> startRun(std::string feedbackServer = "http://127.0.0.1:8080") {
    YrkAppStartPrompts::Options options;
    options.services = services;
    options.settings = YrkStartPromptsSettings{std::move(feedbackServer)};
    options.schdInfo = [this] { return answer; };
    options.gradeFilePath = gradePath;
    options.archiveDirectory = archiveFolder();
    prompts = YrkAppStartPrompts::create(std::move(options));
    return prompts;
  }

  bool dialogShown() const {
    auto dialog = prompts ? prompts->gradeDialog() : nullptr;
    return dialog && dialog->isVisible();
  }

  // URLs the platform's opener took since the test began.
  std::vector<std::string> openedURLs() const {
    const auto& all = ui::Application::sharedApplication().openedURLs();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(openedBefore, all.size())), all.end()};
  }

  // The wall clock set to a local time of the test's zone.
  void setLocalTime(int year, int month, int day, int hour = 9) {
    fnd::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    clock->setWallTime(fnd::Calendar().date(c)->timeIntervalSince1970());
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::filesystem::path folder;
  std::string gradePath;
  std::shared_ptr<RecordingPromptServices> services = std::make_shared<RecordingPromptServices>();
  std::shared_ptr<fnd::Object> answer;
  std::shared_ptr<YrkAppStartPrompts> prompts;
  size_t openedBefore = 0;
};

}  // namespace yrk::test
