#pragma once
// YRKLTAboutViewController: the lottery's "关于" page, opened from the lottery settings.
//
// On the lottery paper (255, 250, 244): the logo ("aboutLogo.png", centred, top 10), the version
// line "云澄彩票%@版" (the marketing version; grey 138, 14 points, centred, its top 30 points above
// the logo's foot), a 300 x 200 table of five 40-point rows on the "about_border.png" card, and
// under it the publisher's notice and name (settings "LotteryPublisherNotice" and
// "LotteryPublisherName"; grey 138, 10 points, centred, 20 and 35 points below the table).
//
// Rows (grey 120, 14 points, a disclosure arrow, a line of 236, 225, 212 along the foot):
//   0 "代购协议"             pushes the lottery browser titled "代购协议" on the help folder's
//                            "hmdgxy.html"
//   1 "新手指引"             shows the welcome guide (made once with the page)
//   2 "wap:" + host          opens the mobile site ("LotteryWapUrl"; its host is shown) outside
//                            the application
//   3 "客服热线:" + number   calls "LotteryServiceTelephone"
//   4 "合作热线:" + number   calls "LotteryPartnerTelephone"
// The back button pops the page. Main thread.

#include <memory>
#include <string>

#include "UIKit/TableView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKWelcomeView;

class YRKLTAboutViewController : public YRKLotteryBaseViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
  FND_CLASS(YRKLTAboutViewController)

 public:
  static constexpr char kTitle[] = "关于";
  static constexpr char kAgreementFile[] = "hmdgxy.html";
  static constexpr double kRowHeight = 40;
  static constexpr int64_t kRows = 5;
  static constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 250, 244);

  // The five rows' texts, from the settings.
  static std::string rowText(int64_t row);
  // The mobile site's host ("" when the setting is no address).
  static std::string wapHost();

  void initExtendedData() override;
  void loadUIData() override;
  // The base whitens lottery pages on a theme change; this page keeps its paper.
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void doNaviBack();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  const std::shared_ptr<YRKWelcomeView>& guildView() const { return guildView_; }
  void setGuildView(std::shared_ptr<YRKWelcomeView> view) { guildView_ = std::move(view); }
  const std::shared_ptr<ui::TableView>& linkTable() const { return linkTable_; }

 private:
  std::shared_ptr<YRKWelcomeView> guildView_;
  std::shared_ptr<ui::TableView> linkTable_;
};

}  // namespace yrk
