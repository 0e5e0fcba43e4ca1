#pragma once

#include <QString>

// Version of the program as shown to the user.
QString tlVersionString();
