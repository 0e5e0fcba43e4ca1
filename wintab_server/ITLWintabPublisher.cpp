/*
 * Defines the publisher interface's virtual destructor out of line.
 */
#include "wintab_server/ITLWintabPublisher.h"

ITLWintabPublisher::~ITLWintabPublisher() = default;
