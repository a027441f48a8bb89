#pragma once
// YRKLTLcLotteryScoreChangeListView: the overlay that shows how a match's handicap ("让分") or
// total ("总分") line moved: the teams, then one row per change (the line, an arrow up in red
// or down in blue, the time). It opens over its opener's view (black at 0.6, a white card that
// slides in) with what the history holds now; the opener calls reloadData when the reply has
// come for the match it shows (showView, matchId). A tap anywhere closes it, and the rows go at
// once. The card shows at most five rows (20 points each, 20 when empty); more scroll.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"
#include "YRKLTLcLotteryModels.h"

namespace yrk {

class YRKLTLcLotteryScoreChangeListCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLcLotteryScoreChangeListCell)
 public:
  explicit YRKLTLcLotteryScoreChangeListCell(const std::string& reuseIdentifier);
  const std::shared_ptr<ui::Label>& rqsLabel() const { return rqsLabel_; }
  // The arrow, in the place of the cell's own image view.
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView1_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }

 private:
  std::shared_ptr<ui::Label> rqsLabel_, timeLabel_;
  std::shared_ptr<ui::ImageView> imageView1_;
};

class YRKLTLcLotteryScoreChangeListView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTLcLotteryScoreChangeListView)

 public:
  static std::shared_ptr<YRKLTLcLotteryScoreChangeListView> initWithFrame(const gfx::Rect& frame);
  explicit YRKLTLcLotteryScoreChangeListView(const gfx::Rect& frame = {});

  void setShowView(bool show, const std::string& homeTeam, const std::string& awayTeam,
                   const YRKLTLcLotteryChangeListPtr& list, uint64_t matchId, bool isTotal);
  void setShowView(bool show);
  bool showView() const { return showView_; }
  uint64_t matchId() const { return matchId_; }
  void reloadData();
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

  const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
  const std::shared_ptr<ui::Label>& homeLabel() const { return homeLabel_; }
  const std::shared_ptr<ui::Label>& awayLabel() const { return awayLabel_; }
  const std::shared_ptr<ui::Label>& isTotalLabel() const { return isTotalLabel_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;

 private:
  void build();
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<ui::Label> homeLabel_, awayLabel_, isTotalLabel_;
  std::shared_ptr<ui::TableView> tableView_;
  bool showView_ = false;
  YRKLTLcLotteryChangeListPtr changeList_;
  std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> rows_;
  uint64_t matchId_ = 0;
};

}  // namespace yrk
