#include "Mid.h"
#include "testing/LowTestSupport.h"
#include "PeerServer.h"
#include "TestSupport/Helper.h"
