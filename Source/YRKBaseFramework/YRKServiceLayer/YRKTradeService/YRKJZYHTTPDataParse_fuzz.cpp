// Fuzz target of the broker HTTP gateway's reply parsers: the first byte picks the parser, the
// rest is the reply body. The login parser is left out (it writes the shared data manager's
// session); it reads the header as the base does.

#include <cstdint>
#include <memory>

#include "YRKJZYHTTPDataParse.h"

namespace jzy_http_data_parse_fuzz {

template <class T>
void read(const fnd::Bytes& body) {
  auto reply = std::make_shared<T>();
  reply->parseFromData(body, fnd::Value());
  (void)reply->isResponseDataErrorFromData(body);
}

}  // namespace jzy_http_data_parse_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jzy_http_data_parse_fuzz;
  if (size == 0) return 0;
  const fnd::Bytes body(data + 1, data + size);
  switch (data[0] % 7) {
    case 0: read<yrk::YRKJZYNormalInfoDataParse>(body); break;
    case 1: read<yrk::YRKJZYProtocolInfoDataParse>(body); break;
    case 2: read<yrk::YRKJZYCapitalQueryDataParse>(body); break;
    case 3: read<yrk::YRKJZYBankDataParse>(body); break;
    case 4: read<yrk::YRKJZYBankInfoDataParse>(body); break;
    case 5: read<yrk::YRKJZYBankBalancesDataParse>(body); break;
    default: read<yrk::YRKJZYFundDataParse>(body); break;
  }
  return 0;
}
