#include "CMView.h"

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "Customizer.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace cm_view_detail {

std::string requestNoticeName(const std::string& tag) { return tag + "request"; }

}  // namespace cm_view_detail

CMView::CMView(const gfx::Rect& frame) : ui::View(frame), tag_(Customizer::uuidString()) {
  Customizer::setObjectTag(*this, fnd::Value(tag_));
}

CMView::~CMView() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kThemeChangeNotification);
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, tag_);
  CMNotificationCenter::defaultCenter().removeObserverNameObject(this, cm_view_detail::requestNoticeName(tag_));
}

void CMView::init() {
  if (observing_) return;
  observing_ = true;
  std::weak_ptr<CMView> weak = sharedAs<CMView>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kThemeChangeNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto self = weak.lock()) self->vcMsgThemeChange(n);
                                                       });
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector<CMView>(&CMView::vcMsgCenterProcess), tag_);
  CMNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector<CMView>(&CMView::vcMsgCenterRequestProcess),
      cm_view_detail::requestNoticeName(tag_));
}

void CMView::willMoveToSuperview(ui::View* newSuperview) {
  ui::View::willMoveToSuperview(newSuperview);
  if (newSuperview && !observing_) init();
}

CMObject::CMObject() : tag_(Customizer::uuidString()) { Customizer::setObjectTag(*this, fnd::Value(tag_)); }

CMObject::~CMObject() {
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, tag_);
  Customizer::setObjectTag(*this, fnd::Value());
}

void CMObject::init() {
  if (observing_) return;
  observing_ = true;
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector<CMObject>(&CMObject::vcMsgCenterProcess), tag_);
}

}  // namespace yrk
