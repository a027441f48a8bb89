/*
 * Registers the scroll view classes together with their base classes, so that a registry can
 * create them by name.
 */
#include "UIKit/CollectionView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"

namespace ui {

void registerUIKitScrollClasses(fnd::ClassRegistry& r) {
  r.add<ScrollView, View>();
  r.add<TableView, ScrollView>();
  r.add<TableViewCell, View>();
  r.add<CollectionView, ScrollView>();
  r.add<CollectionReusableView, View>();
  r.add<CollectionViewCell, CollectionReusableView>();
}

}  // namespace ui
