#include "FuzzTarget.h"
#include "support/FakeHost.h"
