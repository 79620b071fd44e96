#pragma once

#include "content/models/vehicles/kit/Bodywork.h"
#include "content/models/vehicles/kit/Engines.h"
#include "content/models/vehicles/kit/RunningGear.h"
#include "content/models/vehicles/kit/Wheels.h"
