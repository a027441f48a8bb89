#pragma once
// YRKLTDigitalTicketHistoricalTendencyVC: the "历史走势" page of a number game: its last draws,
// newest first as the server lists them, one 30-point row each: the draw date (double colour
// ball and big happy), the issue, a timeline node and the coloured result (front area red, back
// area blue); Quick3 draws as dice rows and Poker3 draws as card rows
// (YRKLTLotteryInformationCells.h) on a dark ground. Always presented modally; its own bar's back button dismisses it.
// The bar is the game's: Quick3's dark bar with a brown title, Poker3's picture and back button
// (both back buttons tag 5000), the lottery title bar with its back button for the other games.
//
// doReqAnnouncementListData(game, service) sets the game, asks for its list (game x 1000 + 118,
// page 1 of 100) and puts the game's background behind the rows. Every list reply of that kind
// is appended, but the page never holds more than YRKLTDrawFormat::kMaxHistoryDraws draws: an
// oversized or repeated reply cannot grow the table without bound. Replies arrive on the data
// layer's thread; the rows change on the main queue, the delivering thread waiting for it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

struct YRKLTNumericAnnouncementItem;
class YRKLTAttributedLabel;

// The timeline node of a history row: a dot of radius 5 at (5, h/2) with a piece of vertical
// line: kind 0 leaves the dot downwards, 1 runs through, 2 ends at the dot.
class circleView : public ui::View {
  FND_CLASS(circleView)

 public:
  explicit circleView(const gfx::Rect& frame = {});
  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  gfx::Color firstColor() const { return color_; }
  void setFirstColor(gfx::Color c) { color_ = c; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int type_ = 0;
  gfx::Color color_ = gfx::Color::black();
};

// A draw row of the games other than Quick3 and Poker3 ("Cell"): the date button (tag 2232),
// the issue (2230, centred), the timeline node (18) and the coloured result (2231, left aligned,
// centred vertically). The cell only makes its parts; the page places and fills them.
class YRKLTLotteryDigitalInfoCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLotteryDigitalInfoCell)

 public:
  explicit YRKLTLotteryDigitalInfoCell(const std::string& reuseIdentifier = "Cell");
  std::shared_ptr<ui::Button> dateBtn;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<YRKLTAttributedLabel> infoLabel;
  std::shared_ptr<circleView> circle;
};

class YRKLTDigitalTicketHistoricalTendencyVC : public YRKLotteryBaseViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
  FND_CLASS(YRKLTDigitalTicketHistoricalTendencyVC)

 public:
  static constexpr int64_t kDateTag = 2232, kIssueTag = 2230, kResultTag = 2231, kNodeTag = 18;
  static constexpr int64_t kBackTag = 5000;  // the Quick3 and Poker3 bars' back button

  void initExtendedData() override;
  void loadUIData() override;

  int32_t lotteryId() const { return lotteryId_; }
  void setLotteryId(int32_t game) { lotteryId_ = game; }
  void doReqAnnouncementListData(int32_t game, int32_t service);
  void back();

  // The draws shown (main thread).
  size_t drawCount() const;
  const std::shared_ptr<ui::TableView>& historicalTendencyTableView() const { return table_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 30; }

  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

 private:
  void loadUINavigationBar();
  // The row's parts placed for a screen `width` wide, with or without the date column.
  static void layoutCellSubViews(YRKLTLotteryDigitalInfoCell& cell, bool isShowDate, double width);
  void updateCellInfoData(YRKLTLotteryDigitalInfoCell& cell, size_t row);
  // Quick3 (205) and Poker3 (207) rows.
  ui::TableViewCellPtr highFrequencyRow(ui::TableView& table, size_t row);

  int32_t lotteryId_ = 0;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::View> background_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> listData_;
};


}  // namespace yrk
