#pragma once
// The load-more row of the community's paged lists (a post's comments, a bar's hot
// recommendations): what it says once a page arrived, and once no page is left.
// Main thread.

#include <memory>
#include <string>

namespace ui {
class TableView;
}

namespace yrk::TransactionPaging {

// A page arrived (`replied`: a reply came at all; `nextPage`: the page after it, empty at the
// end): the row offers the next page when there is one and, after a later page, ends its
// animation with the refresh time, or with "已加载到最后一页" when nothing came.
void pageArrived(const std::shared_ptr<ui::TableView>& table, const std::string& page, bool replied,
                 const std::string& nextPage);
// More was asked for with no page left: the row ends and says so.
void noPageLeft(const std::shared_ptr<ui::TableView>& table);

}  // namespace yrk::TransactionPaging
