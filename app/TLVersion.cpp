/*
 * Returns the build-time version macro as a QString.
 */
#include "app/TLVersion.h"

QString tlVersionString() {
    return QStringLiteral(TL_VERSION_STRING);
}
