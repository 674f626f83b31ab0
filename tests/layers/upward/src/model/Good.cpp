#include "model/Good.h"

#include "engine/core/Node.h"
#include <string>
#include <ui/MainUILayer.h>
