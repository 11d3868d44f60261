// Errors that the class library itself raises.
#pragma once

#include "base/Exceptions.h"

// The system has run out of something the library asked for (a timer).
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
