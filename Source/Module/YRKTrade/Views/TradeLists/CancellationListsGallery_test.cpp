// Gallery pages of the order and cancellation lists, in both themes: the order rows of each
// channel in the cancellation list (the way the broker module's query pages show them), the
// order history with dates in the position list, the default cancellation rows with their
// "撤单" buttons, and the empty list.
#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "WTCancellationListView.h"
#include "WTEntrustCellView.h"
#include "testing/PageGallery.h"

namespace yrk::CancellationListsGallery_test {

// The lists stand on trade pages, whose view is white in both themes.
quillon::gallery::PageBuilder tradePage(std::function<ui::ViewPtr(const gfx::Rect&)> build) {
  // The builder gets a frame starting at 0, 0 whatever the origin of the bounds, because the list
  // is placed inside the page and not beside it. build is moved into the closure, which can then
  // run after tradePage has returned.
  return quillon::gallery::galleryViewPage([build = std::move(build)](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto page = std::make_shared<ui::View>(bounds);
    page->setBackgroundColor(gfx::Color::white());
    page->addSubview(build(gfx::Rect{0, 0, bounds.width(), bounds.height()}));
    return page;
  });
}

// Runs `build` with the channel and list type set, lays its rows out (the rows read both when
// they are filled) and puts the settings back.
ui::ViewPtr withChannel(int32_t channel, int32_t listType, const std::function<ui::ViewPtr()>& build) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  // Both settings belong to a shared object, so the old values are kept and put back; otherwise
  // the channel of one gallery page would carry over to pages built later.
  const int32_t savedChannel = data.YunLoginType();
  const int32_t savedType = DLDataManagement_QVListType::qvListType(data);
  data.setYunLoginType(channel);
  DLDataManagement_QVListType::setQvListType(data, listType);
  ui::ViewPtr view = build();
  // Layout has to happen before the settings are restored, or rows filled later would read the
  // wrong channel. The second pass reaches direct subviews only.
  view->layoutIfNeeded();
  for (const auto& sub : view->subviews()) sub->layoutIfNeeded();
  data.setYunLoginType(savedChannel);
  DLDataManagement_QVListType::setQvListType(data, savedType);
  return view;
}

// Four orders that differ in how far they were dealt: 300 of 300, 0 of 1000, 200 of 500 and 0 of
// 200. The sides are "0" and "1" and the status is ready text. The first time, "93005", has five
// digits, so the display of an hour without a leading zero is covered too. The "1038" dates are
// present only in this set.
fnd::Value socketOrders() {
  auto order = [](const char* side, const char* name, const char* time, const char* date, const char* price,
                  const char* average, const char* quantity, const char* dealt, const char* status) {
    return fnd::Value::dictionary({{"1026", side}, {"1037", name}, {"1039", time}, {"1038", date}, {"1041", price},
                                   {"1048", average}, {"1040", quantity}, {"1047", dealt}, {"1043", status}});
  };
  return fnd::Value::array({order("0", "江岳银行", "93005", "20250303", "8.50", "8.49", "300", "300", "已成"),
                            order("1", "南屿银行", "101512", "20250304", "5.10", "0.00", "1000", "0", "已报"),
                            order("0", "华澄银行", "134501", "20250305", "3.20", "3.20", "500", "200", "部成"),
                            order("1", "临川电力", "145930", "20250306", "12.35", "0.00", "200", "0", "已撤")});
}

// Mostly the same orders as socketOrders in another channel's shape: named keys, sides "1" and
// "2", and status codes in place of text. Keeping the names, prices and quantities equal lets the
// pages be compared row by row.
fnd::Value openPlatformOrders() {
  auto order = [](const char* side, const char* name, const char* time, const char* price, const char* average,
                  const char* quantity, const char* dealt, const char* status) {
    return fnd::Value::dictionary({{"entrust_bs", side}, {"stock_name", name}, {"entrust_time", time},
                                   {"entrust_price", price}, {"business_price", average}, {"entrust_amount", quantity},
                                   {"business_amount", dealt}, {"entrust_status", status}});
  };
  return fnd::Value::array({order("1", "江岳银行", "93005", "8.50", "8.49", "300", "300", "8"),
                            order("2", "南屿银行", "101512", "5.10", "0.00", "1000", "0", "2"),
                            order("1", "华澄银行", "134501", "3.20", "3.20", "500", "200", "7"),
                            order("2", "临川电力", "145930", "12.35", "0.00", "200", "0", "9")});
}

// Here the side arrives as "0B" or "0S" in TRD_ID. The last order differs from the other two sets:
// 100 of 200 dealt at 12.30, so this page also has a row with status "4" and a partial deal.
fnd::Value gatewayOrders() {
  auto order = [](const char* id, const char* name, const char* time, const char* price, const char* average,
                  const char* quantity, const char* dealt, const char* status) {
    return fnd::Value::dictionary({{"TRD_ID", id}, {"SECU_NAME", name}, {"ORDER_TIME", time}, {"PRICE", price},
                                   {"MATCHED_PRICE", average}, {"QTY", quantity}, {"MATCHED_QTY", dealt},
                                   {"DCL_FLAG", status}});
  };
  return fnd::Value::array({order("0B", "江岳银行", "93005", "8.50", "8.49", "300", "300", "3"),
                            order("0S", "南屿银行", "101512", "5.10", "0.00", "1000", "0", "1"),
                            order("0B", "华澄银行", "134501", "3.20", "3.20", "500", "200", "2"),
                            order("0S", "临川电力", "145930", "12.35", "12.30", "200", "100", "4")});
}

// Builds the list inside withChannel, so creation, filling and layout all see the given channel
// and list type 3. The orders must be in the key format of that same channel, because the two
// arguments are not checked against each other here.
ui::ViewPtr orderList(const gfx::Rect& bounds, int32_t channel, const fnd::Value& orders) {
  return withChannel(channel, 3, [&] {
    auto list = WTCancellationListView::initWithFrame(bounds);
    list->setHeaderViewClass<WTEntrustHeadView>();
    list->setCellClass<WTEntrustCellView>();
    list->setDatas(orders);
    return list;
  });
}

// Channel 0 goes with the numeric keys of socketOrders.
QUILLON_GALLERY_PAGE(CancellationLists, CancellationOrdersSocket, tradePage([](const gfx::Rect& b) {
                       return orderList(b, 0, socketOrders());
                     }));
// Channel 1 goes with the entrust_ and business_ keys of openPlatformOrders.
QUILLON_GALLERY_PAGE(CancellationLists, CancellationOrdersOpenPlatform, tradePage([](const gfx::Rect& b) {
                       return orderList(b, 1, openPlatformOrders());
                     }));
// Channel 2 goes with the upper-case keys of gatewayOrders.
QUILLON_GALLERY_PAGE(CancellationLists, CancellationOrdersGateway, tradePage([](const gfx::Rect& b) {
                       return orderList(b, 2, gatewayOrders());
                     }));
QUILLON_GALLERY_PAGE(CancellationLists, EntrustHistoryPositionList,
                     tradePage([](const gfx::Rect& b) {
                       // List type 4 instead of the 3 used by orderList, on channel 0, so the same
                       // socket orders are shown under the other setting.
                       return withChannel(0, 4, [&] {
                         auto list = WTPositionListView::create(b);
                         // This list takes a factory for its header: the closure receives the
                         // frame and wraps WTEntrustHeadView in a WTPositionHeaderView, where the
                         // cancellation list takes the class itself as a template argument.
                         list->setHeaderViewClass([](const gfx::Rect& frame) -> std::shared_ptr<WTPositionHeaderView> {
                           return WTPositionHeaderView::make<WTEntrustHeadView>(frame);
                         });
                         list->setAccordionCellClass<WTEntrustCellView>();
                         list->setDatas(socketOrders());
                         list->reloadData();
                         return list;
                       });
                     }));
// No header or cell class is set, so the list falls back on its own, and withChannel is not used,
// so the shared settings stay as they are.
QUILLON_GALLERY_PAGE(CancellationLists, CancellationDefaultRows, tradePage([](const gfx::Rect& b) {
                       // The keys do not say what these rows carry: marketValue holds the time,
                       // yields the state, position the ordered quantity and usable the dealt one.
                       // The three waning values are positive, negative and zero, so each sign is
                       // drawn once.
                       auto row = [](const char* name, const char* time, const char* waning, const char* state,
                                     const char* ordered, const char* dealt) {
                         return fnd::Value::dictionary({{"name", name}, {"marketValue", time}, {"waning", waning},
                                                        {"yields", state}, {"position", ordered}, {"usable", dealt}});
                       };
                       auto list = WTCancellationListView::initWithFrame(b);
                       list->setDatas(fnd::Value::array({row("江岳银行", "9:30:05", "8.50", "已报", "300", "0"),
                                                         row("南屿银行", "10:15:12", "-5.10", "部成", "1000", "400"),
                                                         row("华澄银行", "13:45:01", "0", "已报", "500", "0")}));
                       return list;
                     }));
QUILLON_GALLERY_PAGE(CancellationLists, CancellationEmpty, tradePage([](const gfx::Rect& b) {
                       auto list = WTCancellationListView::initWithFrame(b);
                       // An empty array is still handed over, so the page shows the list after it
                       // has been given data with no rows, not one that was never filled.
                       list->setDatas(fnd::Value::array());
                       return list;
                     }));

}  // namespace yrk::CancellationListsGallery_test
