#pragma once

// All of `Pelmar::Extensions`. Each of these may be included alone.
#include "core/utils/extensions/Hierarchy.h"
#include "core/utils/extensions/Numbers.h"
#include "core/utils/extensions/Placement.h"
#include "core/utils/extensions/Sequences.h"
#include "core/utils/extensions/Texts.h"
#include "core/utils/extensions/Times.h"
#include "core/utils/extensions/Visuals.h"
