/*
 * Defines the defaulted virtual destructors of all six bridge interfaces, so an implementation can
 * be deleted through its interface pointer.
 */
#include "platform/ITLWintabPlatform.h"

namespace wintab {

ITLWintabSharedRegion::~ITLWintabSharedRegion() = default;
ITLWintabMutex::~ITLWintabMutex() = default;
ITLWintabStream::~ITLWintabStream() = default;
ITLWintabListener::~ITLWintabListener() = default;
ITLWintabPlatform::~ITLWintabPlatform() = default;
ITLWintabWindowSystem::~ITLWintabWindowSystem() = default;

} // namespace wintab
