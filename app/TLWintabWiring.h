#pragma once

#include <memory>
#include <string>

class ITLWintabPublisher;

// The driver's Wintab server as the program runs it: the shared block and pipe of this user and X
// display (displayName empty: $DISPLAY), started, with the foreground process read from the window
// system through a connection of its own (the publisher asks from the worker thread only).
std::shared_ptr<ITLWintabPublisher> tlDriverWintabPublisher(const std::string& displayName = {});
