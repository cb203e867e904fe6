#pragma once
// The command ids live in kern/ now; this old place forwards there until every window in
// progress has moved its include.
#include "kern/Hauptmenue.h"
