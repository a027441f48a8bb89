/*
 * Registers the stock bar's writing pages by class and adds the tour steps that reach them. Each
 * step pairs an action, which drives the app and returns false once it cannot go on, with a check,
 * which returns what is wrong or an empty string. The two share only the walker, so a check looks
 * up the page on show again. Every action starts from openStockBar, then taps its way on or, for
 * the comment page, pushes a page made by class name. That last step needs the page classes
 * registered before it runs.
 */
#include "StockTopicPages.h"

#include "CMTransactionExtendObject.h"
#include "Foundation/ClassRegistry.h"
#include "ReplyFloorCell.h"
#include "ReplyPopView.h"
#include "SegmentBarsTour.h"
#include "StockPageTour.h"
#include "UIKit/NavigationController.h"
#include "YRKExtendContentViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKPageRegistration.h"
#include "YRKStockTransactionCommentViewController.h"
#include "YRKSubmitTopicViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

void registerStockTopicPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKSubmitTopicViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKStockTransactionCommentViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKExtendContentViewController, YRKStockBaseViewController>(registry);
}

namespace StockTopicPages_cpp {

// The stock page of the market's first row, on its stock-bar tab with posts shown.
std::shared_ptr<CMTransactionExtendObject> openStockBar(YRKTourWalker& walker) {
  if (!openStockPageFromMarket(walker)) return nullptr;
  // The result of this wait is not used: after a timeout the tests below decide whether there is a
  // page with a tab row to tap.
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView() || !tapSegmentTitled(walker, *trend->segmentView(), "股吧")) return nullptr;
  std::shared_ptr<CMTransactionExtendObject> block;
  // The selected object is read again on each poll, since the tap may not have switched tabs yet
  // and posts may arrive later. After a timeout the block from the last poll is returned, null if
  // the cast failed, so a step that needs a post still has to look for one.
  walker.waitUntil([&] {
    block = std::dynamic_pointer_cast<CMTransactionExtendObject>(trend->selectSegmentObj());
    return block && !block->listArray().empty();
  });
  return block;
}

// A page by class name pushed as a page jump pushes it.
bool push(YRKTourWalker& walker, const std::string& className, const fnd::Value& arguments) {
  // The page is made before the navigation controller is looked up, and nothing is pushed unless
  // both exist. Success means that this very page is on show after the animation has settled, not
  // just one of the same class.
  auto page = YRKPageJumpServices::shared().makePage(className, arguments);
  auto current = walker.page();
  auto nav = current ? current->navigationController() : nullptr;
  if (!page || !nav) return false;
  nav->pushViewController(page, true);
  walker.settle();
  return walker.page() == page;
}

// A button of the stock bar's header (under the tab row), tapped; true once a page is pushed.
bool tapHeaderButton(YRKTourWalker& walker, const std::string& identifier) {
  // The page is remembered before the tap, because a tap that lands but pushes nothing would
  // otherwise pass for success. Which page was pushed is left to the caller, who casts it with
  // shown.
  auto before = walker.page();
  if (!walker.tapIdentifier(identifier)) return false;
  walker.settle();
  return walker.page() && walker.page() != before;
}

// Null when the page on show is of another class. The checks below use the result untested only
// after pageIs has confirmed the class.
template <class Page>
std::shared_ptr<Page> shown(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

}  // namespace StockTopicPages_cpp

void registerStockTopicTourSteps(YRKTour& tour) {
  namespace d = StockTopicPages_cpp;
  tour.add({"stock-bar-emoji", 415,
            [](YRKTourWalker& walker) {
              if (!d::openStockBar(walker)) return false;
              auto trend = shownStockPageTrend(walker);
              if (!trend || !trend->inputView() || !trend->inputView()->emojiButton()) return false;
              // The tap needs a visible comment bar, so the step gives it time to appear.
              walker.waitUntil([&] { return !trend->inputView()->isHidden(); });
              if (!walker.tapView(*trend->inputView()->emojiButton())) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto trend = shownStockPageTrend(walker);
              if (!trend || !trend->inputView()) return "the stock page's comment bar is missing";
              if (trend->inputView()->funcType() != 2) return "the emoji panel is not open";
              return {};
            }});
  // A reply to a post of the stock bar, through the reply bar with its quick replies open.
  tour.add({"stock-bar-reply", 415,
            [](YRKTourWalker& walker) {
              auto block = d::openStockBar(walker);
              if (!block) return false;
              // Down the list to the first post shown (the hot recommendations come first).
              auto trend = shownStockPageTrend(walker);
              std::shared_ptr<ReplyFloorCell> cell;
              // Looks for a post cell at up to eight offsets, each 250 points further down: from
              // the start to 7 × 250 = 1750 points below it. Settling after each move lets the
              // table lay out the rows that came into view before the next look.
              for (int i = 0; i < 8 && trend && trend->tableView(); ++i) {
                cell = std::dynamic_pointer_cast<ReplyFloorCell>(walker.find("ReplyFloorCell"));
                if (cell) break;
                const gfx::Point o = trend->tableView()->contentOffset();
                trend->tableView()->setContentOffset({o.x, o.y + 250}, false);
                walker.settle();
              }
              if (!cell || !cell->contentLabel()) return false;
              // The post's text into view, as a person scrolls to it.
              for (auto v = cell->superview(); v; v = v->superview())
                if (auto table = std::dynamic_pointer_cast<ui::TableView>(v)) {
                  // The label's bounds are converted to the table's coordinates, which
                  // scrollRectToVisible expects; the label's own would point near the top of the
                  // list. Without this the cell could be found while its text is still outside the
                  // visible part, and the tap would miss.
                  table->scrollRectToVisible(cell->contentLabel()->convertRectToView(cell->contentLabel()->bounds(), table.get()), false);
                  break;
                }
              walker.settle();
              if (!walker.tapView(*cell->contentLabel())) return false;
              if (!walker.tapText(ReplyPopView::kReplyTitle)) return false;
              // The bar can exist without being on screen, so the wait also asks for its window
              // before its quick button is tapped.
              if (!walker.waitUntil([&] { return block->inputView() && block->inputView()->window(); })) return false;
              walker.settle();
              if (!walker.tapView(*block->inputView()->quickButton())) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto trend = shownStockPageTrend(walker);
              auto block = trend ? std::dynamic_pointer_cast<CMTransactionExtendObject>(trend->selectSegmentObj()) : nullptr;
              if (!block || !block->inputView()) return "the reply bar did not open";
              // This is the reply bar's own funcType: 1 with the quick replies open, where the
              // emoji step expects 2 on the page's bar.
              if (block->inputView()->funcType() != 1) return "the quick replies are not shown";
              return {};
            }});
  // The stock bar's pen, then a quick reply into the new topic.
  tour.add({"topic-submit", 416,
            [](YRKTourWalker& walker) {
              if (!d::openStockBar(walker) || !d::tapHeaderButton(walker, CMTransactionExtendObject::kWriteButtonId))
                return false;
              auto page = d::shown<YRKSubmitTopicViewController>(walker);
              if (!page || !walker.tapView(*page->quickButton())) return false;
              walker.settle();
              return walker.tapText("说的太好了，顶一下！");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = YRKTourChecks::pageIs(walker.page(), "YRKSubmitTopicViewController"); !missing.empty()) return missing;
              auto page = d::shown<YRKSubmitTopicViewController>(walker);
              if (page->code().empty()) return "the topic page has no security";
              // Any text passes here; the wording of the quick reply is not compared.
              if (page->topicTextView()->text().empty()) return "the quick reply did not reach the text";
              return {};
            }});
  tour.add({"stock-comment", 417,
            [](YRKTourWalker& walker) {
              auto block = d::openStockBar(walker);
              if (!block) return false;
              std::string id;
              // Stops at the first post with a usable id. Posts with id "-1" are passed over, and
              // an empty id keeps the loop going: ids "-1", "", "57" give "57".
              for (size_t i = 0; i < block->listArray().size() && id.empty(); ++i)
                if (auto post = block->postAt(int64_t(i)); post && post->optionID() != "-1") id = post->optionID();
              if (id.empty()) return false;
              if (!d::push(walker, "YRKStockTransactionCommentViewController", fnd::Value::dictionary({{"newsID", id}})))
                return false;
              // The cast needs no null test, because push returned true only with the page made
              // from this class name on show.
              return walker.driver().typeText(*d::shown<YRKStockTransactionCommentViewController>(walker)->commentTextView(),
                                              "这只股票走势稳健");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = YRKTourChecks::pageIs(walker.page(), "YRKStockTransactionCommentViewController"); !missing.empty())
                return missing;
              if (d::shown<YRKStockTransactionCommentViewController>(walker)->newsID().empty())
                return "the comment page has no post";
              return {};
            }});
  // The stock bar's four corners: the bar on a page of its own, scrolled down.
  tour.add({"extend-content", 418,
            [](YRKTourWalker& walker) {
              if (!d::openStockBar(walker) || !d::tapHeaderButton(walker, CMTransactionExtendObject::kFullPageButtonId))
                return false;
              auto page = d::shown<YRKExtendContentViewController>(walker);
              if (!page) return false;
              // Waits for more than three rows so that the list has content to scroll before the
              // drag.
              walker.waitUntil([&] { return page->tableView()->numberOfRowsInSection(0) > 3; });
              walker.driver().drag(*page->tableView(), 0, -200);
              // The list glides on and the comment bar slides away.
              walker.settle(YRKTourWalker::kGlide);
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = YRKTourChecks::pageIs(walker.page(), "YRKExtendContentViewController"); !missing.empty()) return missing;
              auto page = d::shown<YRKExtendContentViewController>(walker);
              // Both conditions matter: a post row shows that the list is filled, and the hidden
              // comment bar shows that the drag took effect.
              if (!walker.find("ReplyFloorCell")) return "no post row shows";
              if (page->isInputShown()) return "the comment bar did not slide away";
              return {};
            }});
}

}  // namespace yrk
