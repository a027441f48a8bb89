/*
 * Sets the title and subtitle of a table's load-more view, writing the subtitle from the ending's
 * callback, which does nothing if the table is gone by then.
 */
#include "TransactionPaging.h"

#include "CMLoadingView.h"
#include "UIKit/TableView.h"
#include "UIScrollView+LoadingFunc.h"

namespace yrk::TransactionPaging {

namespace LF = UIScrollView_LoadingFunc;

void pageArrived(const std::shared_ptr<ui::TableView>& table, const std::string& page, bool replied,
                 const std::string& nextPage) {
  if (!table) return;
  if (auto more = LF::upToLoadingView(*table); more && !nextPage.empty())
    more->setLabelTitleText("上拉加载下一页数据...", CMUpToLoadingView::kStateNormal);
  // Page "1" stops here, so at most its title changes; page "2" goes on to the ending and gets a
  // subtitle.
  if (page == "1") return;
  // The callback holds the table weakly, so a pending ending does not keep it alive.
  std::weak_ptr<ui::TableView> weak = table;
  LF::endLoadingWithCompetition(*table, [weak, replied](bool) {
    auto shown = weak.lock();
    if (!shown) return;
    if (auto more = LF::upToLoadingView(*shown))
      more->labelSubTitle()->setText(replied ? LF::refreshTimeText() : "已加载到最后一页");
  });
}

void noPageLeft(const std::shared_ptr<ui::TableView>& table) {
  if (!table) return;
  std::weak_ptr<ui::TableView> weak = table;
  LF::endLoadingWithCompetition(*table, [weak](bool) {
    auto shown = weak.lock();
    if (!shown) return;
    if (auto more = LF::upToLoadingView(*shown)) {
      more->labelSubTitle()->setText("已加载到最后一页");
      more->setLabelTitleText("无更多内容", CMUpToLoadingView::kStateNormal);
    }
  });
}

}  // namespace yrk::TransactionPaging
