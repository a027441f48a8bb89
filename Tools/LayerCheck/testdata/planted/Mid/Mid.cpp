#include "Mid.h"
#include "High.h"
#include "B/B.h"
#include "testing/LowTestSupport.h"
#include "PeerServer.h"
#include "TestSupport/Helper.h"
#include <High.h>
