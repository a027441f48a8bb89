/*
 * Copies the adviser header and list out of a reply; an empty "data" leaves both as they were, yet
 * the response is marked done.
 */
#include "MRDWebZXTouGuResult.h"

namespace yrk {

void MRDWebZXTouGuResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  const fnd::Value body = objectFor(root, "data");
  if (body.count() > 0) {
    zxTouGuheaderDic_ = objectFor(body, "header");
    zxTouGuResultsList_ = listFor(body, "tougu");
  }
  markDone(rspData);
}

}  // namespace yrk
