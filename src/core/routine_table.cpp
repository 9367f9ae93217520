#include "core/routine_table.h"

#include "core/app.h"

