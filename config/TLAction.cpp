#include "config/TLAction.h"
