/*
 * Gives the screen-list source interface its out-of-line virtual destructor.
 */
#include "config/TLScreenList.h"

ITLScreenListSource::~ITLScreenListSource() = default;
