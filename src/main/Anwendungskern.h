#pragma once
// The application core lives in kern/ now; this old place forwards there until every window
// in progress has moved its include.
#include "kern/Anwendungskern.h"
