// Gallery pages of the start-up prompts over a quote page: the notice alert (short, and too long
// for the panel), the upgrade alert and the rating dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Sandbox.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "testing/PageGallery.h"
#include "testing/StartPromptsTestSupport.h"

namespace yrk {
namespace StartPromptsGallery_test {

using quillon::gallery::themeColor;

// Keeps the prompts alive as long as the page's view.
class PromptPage : public ui::View {
 public:
  std::shared_ptr<YrkAppStartPrompts> prompts;
};

std::shared_ptr<ui::Label> line(const std::string& text, const gfx::Rect& frame, gfx::Color color,
                                gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(gfx::Font::systemFont(16));
  label->setTextColor(color);
  label->setTextAlignment(alignment);
  return label;
}

enum class Prompt { Notice, LongNotice, Upgrade, Rating };

// The start page the prompts come over, with the prompt laid over it: each prompt is a window of
// its own, and the gallery pictures the page's window, so the prompt's window joins the page.
ui::ViewPtr promptPage(const gfx::Rect& bounds, Prompt which) {
  auto page = std::make_shared<PromptPage>();
  page->setFrame(bounds);
  const char* rows[][2] = {{"上证指数", "3287.61  +0.82%"}, {"深证成指", "10532.40  +1.15%"},
                           {"创业板指", "2143.08  -0.27%"}, {"恒生指数", "19876.55  +0.36%"},
                           {"贵州茅台", "1688.00  +2.10%"}, {"宁德时代", "201.35  -0.64%"}};
  for (int i = 0; i < 6; ++i) {
    const double y = 80 + 44.0 * i;
    page->addSubview(line(rows[i][0], {16, y, 150, 24}, themeColor(12)));
    page->addSubview(line(rows[i][1], {180, y, 180, 24}, themeColor(15), gfx::TextAlignment::Right));
  }

  const std::filesystem::path folder = std::filesystem::path(fnd::Sandbox::root()) / "prompt-gallery";
  std::filesystem::remove_all(folder);
  auto answer = test::parsedAnswer([which] {
    auto a = test::promptAnswer();
    a.noticeText = "尊敬的用户：本周六 22:00 至次日 02:00 系统升级维护，期间行情与交易服务可能短暂中断，请提前做好安排。";
    if (which == Prompt::LongNotice) {
      for (int i = 1; i <= 12; ++i) a.noticeText += "\n" + std::to_string(i) + ". 维护期间暂停该项服务，恢复后自动重连。";
    }
    a.isAlertUpdate = true;
    a.updateNotice = "发现新版本 5.2.0：\n1. 行情刷新更快；\n2. 新增港股通持仓提醒；\n3. 修复已知问题。";
    return a;
  }());
  YrkAppStartPrompts::Options options;
  options.services = std::make_shared<test::RecordingPromptServices>();
  options.settings = YrkStartPromptsSettings{"http://127.0.0.1"};
  options.schdInfo = [answer] { return answer; };
  options.gradeFilePath = (folder / "AppStoreGrade.plist").string();
  options.archiveDirectory = (folder / "KeyedArchiver").string();
  page->prompts = YrkAppStartPrompts::create(std::move(options));

  switch (which) {
    case Prompt::Notice:
    case Prompt::LongNotice: {
      bool needNotify = true;
      page->prompts->evaluateStartNotice(YrkAppStartPrompts::kFlagsReady, needNotify);
      if (auto alert = page->prompts->noticeAlert()) page->addSubview(alert);
      break;
    }
    case Prompt::Upgrade:
      page->prompts->checkUpgradeVersion();
      if (auto alert = page->prompts->upgradeAlert()) page->addSubview(alert);
      break;
    case Prompt::Rating:
      page->prompts->goAppStore();
      if (auto dialog = page->prompts->gradeDialog()) page->addSubview(dialog->window());
      break;
  }
  return page;
}

ui::ViewControllerPtr pageWith(Prompt which) {
  return quillon::gallery::galleryViewPage([which](const gfx::Rect& bounds) { return promptPage(bounds, which); })();
}

QUILLON_GALLERY_PAGE(StartPrompts, NoticeAlert, [] { return pageWith(Prompt::Notice); });
QUILLON_GALLERY_PAGE(StartPrompts, LongNoticeAlert, [] { return pageWith(Prompt::LongNotice); });
QUILLON_GALLERY_PAGE(StartPrompts, UpgradeAlert, [] { return pageWith(Prompt::Upgrade); });
QUILLON_GALLERY_PAGE(StartPrompts, RatingDialog, [] { return pageWith(Prompt::Rating); });

}  // namespace StartPromptsGallery_test
}  // namespace yrk
