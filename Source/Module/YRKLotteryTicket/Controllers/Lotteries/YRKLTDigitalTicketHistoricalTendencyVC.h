#pragma once
// YRKLTDigitalTicketHistoricalTendencyVC: the "历史走势" page of a number game: its last draws,
// newest first as the server lists them, one 30-point row each: the draw date (double colour
// ball and big happy), the issue, a timeline node and the coloured result (front area red, back
// area blue); Quick3 draws as dice rows and Poker3 draws as card rows
// (YRKLTLotteryInformationCells.h) on a dark ground. Always presented modally; its own bar's back button dismisses it.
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
#include "YRKLotteryBaseViewController.h"

namespace yrk {

struct YRKLTNumericAnnouncementItem;

// The timeline node of a history row: a dot of radius 5 at (5, h/2) with a piece of vertical
// line: kind 0 leaves the dot downwards, 1 runs through, 2 ends at the dot.
class YRKLTHistoryCircleView : public ui::View {
  FND_CLASS(YRKLTHistoryCircleView)

 public:
  explicit YRKLTHistoryCircleView(const gfx::Rect& frame = {});
  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  void setFirstColor(gfx::Color c) { color_ = c; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int type_ = 0;
  gfx::Color color_ = gfx::Color::black();
};

class YRKLTDigitalTicketHistoricalTendencyVC : public YRKLotteryBaseViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
  FND_CLASS(YRKLTDigitalTicketHistoricalTendencyVC)

 public:
  static constexpr int64_t kDateTag = 2232, kIssueTag = 2230, kResultTag = 2231, kNodeTag = 18;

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
  void fillRow(ui::TableViewCell& cell, size_t row);
  // Quick3 (205) and Poker3 (207) rows.
  ui::TableViewCellPtr highFrequencyRow(ui::TableView& table, size_t row);

  int32_t lotteryId_ = 0;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::View> background_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> listData_;
};


}  // namespace yrk
