#pragma once
// YRKLTWebDataInterface: the lottery side's request texts of the JSON sub-interface 3004. What is
// sent is always a JSON list of request objects; a request object is {"header":H,"data":D} made
// from two ready JSON texts, the header first. Senders of this system put exactly one object into
// the list. The request templates of the lottery pages come with the lottery module; the push
// module's web registration needs only the two wrappers here.
//
// Class operations only; stateless.

#include <string>
#include <string_view>
#include <vector>

#include "YRKWebMarketDataInterface.h"

namespace yrk {

class YRKLTWebDataInterface : public YRKWebMarketDataInterface {
 public:
  YRKLTWebDataInterface() = delete;

  // "{\"header\":H,\"data\":D}".
  static std::string makeRequestDataWithMarketInterface(std::string_view header, std::string_view data);
  // "[" + the texts joined by "," + "]".
  static std::string makeVirudRequestDataWithMarketInterface(const std::vector<std::string>& requests);
};

}  // namespace yrk
