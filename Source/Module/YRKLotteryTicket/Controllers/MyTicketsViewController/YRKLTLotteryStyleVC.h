#pragma once
// YRKLTLotteryStyleVC ("票样"): the printed tickets of one sports plan, 20 a page. The plan pages
// make it, call getLotteryStyle (game id, project id, the ticket service of the game: 200
// football, 202 basketball, 203 pools) and push it; the first page is asked at once, before the
// view exists, and the reply fills the table once it is there.
//
// Request (service, bsType the game, operation 104, API version "1.0", not protected): data
// members "type": game × 1000 + 104, "projectid" (number), "pageNumber" and "pageSize" "20"
// (texts); the server shows a plan's tickets to the user logged in on the connection when that
// user may see its content. Nothing is sent once `total` (above 0) tickets are held.
// Replies: a 121104 family reply (its `ticketList`) or a 101104 one (`list`) with its `total`
// appends the page and sets `isMore` (tickets held < total); `pageNumber` becomes the reply
// header's next page. Every answer, a failure too, hides the indicator and ends the table's pull.
//
// Rows (YRKLTLotteryStyleCell), by service:
//   203 single   each line of the content (split at ",") as its characters, each after three
//                spaces, every line shown (20 points a line); "    单式      %d倍"; row lines × 20
//                + 30
//   203 multiple per match (split at ",") the marks 3, 1, 0 ("." where the match's text lacks
//                the mark) in three rows: the "3" row, the "1" row, the "0" row; "   复式     %d倍";
//                row 90
//   200, 202     "[<match no.>:<options>@<odds>]" per match ("[<play><match no.>:…]" for the mixed
//                games 127 and 135), "*\n" between them; "   <pass>     %d倍"; row = the text's
//                height in 14 points within 300 points (30 when empty) + 30
// Pull down empties the list and asks page 1; pull up asks the next page while more remain,
// else marks the table's end.
//
// Mended: a pools single ticket of more than five lines showed only the lines from the last
// multiple of five on (its text was begun again every five lines) in a row sized for all of
// them; every line is shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "Foundation/Object.h"
#include "UIKit/TableView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

struct YRKLTTicketFormatInfo;
struct YRKLTFootballTicketItem;

class YRKLTLotteryStyleVC : public YRKLotteryBaseViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public CMRefreshTableViewDelegate {
  FND_CLASS(YRKLTLotteryStyleVC)

 public:
  void initExtendedData() override;
  void loadUIData() override;

  void getLotteryStyle(int32_t lotterTypeId, int64_t projectid, int32_t serverId);
  void requestLotteryResults(int32_t service, uint64_t bsType, int32_t operationType, const std::string& data);
  void doRequestLotteryStrle();
  void refreshStypeData(const fnd::Value& userInfo);
  void upDataWithArray(const std::vector<std::shared_ptr<fnd::Object>>& tickets, uint32_t total);
  void back();

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

  // What a row shows: the info text, the value text, the info label's frame and the row height.
  struct Row {
    std::string info, value;
    gfx::Rect infoFrame;
    double height = 30;
  };
  static Row poolsRow(const YRKLTFootballTicketItem& ticket, double cellWidth);
  static Row bettingRow(const YRKLTTicketFormatInfo& ticket, int32_t game, double cellWidth);
  Row rowAt(int64_t row) const;

  int32_t lotterTypeId() const { return lotterTypeId_; }
  int64_t projectid() const { return projectid_; }
  int32_t serverId() const { return serverId_; }
  const std::string& pageNumber() const { return pageNumber_; }
  uint32_t total() const { return total_; }
  bool isMore() const { return isMore_; }
  const std::vector<std::shared_ptr<fnd::Object>>& infoArray() const { return infoArray_; }
  std::shared_ptr<CMTableView> lotteryStyleTableView() const { return table_; }
  // Requests sent so far.
  int requestsSent() const { return requestsSent_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(infoArray_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;

 private:
  void endLoading();
  int32_t lotterTypeId_ = 0, serverId_ = 0;
  int64_t projectid_ = 0;
  std::string pageNumber_ = "1";
  uint32_t total_ = 0, currentStyleTotal_ = 0;
  bool isMore_ = false;
  int requestsSent_ = 0, answered_ = 0;
  std::vector<std::shared_ptr<fnd::Object>> infoArray_;
  std::shared_ptr<CMTableView> table_;
};

void registerLotteryStylePage(fnd::ClassRegistry& registry);

}  // namespace yrk
