#include "model/Good.h"

#include "engine/core/Node.h"
