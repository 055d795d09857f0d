// The library's shared arithmetic, in one include.
#pragma once

#include <foundation/math/angles.h>
#include <foundation/math/clamps.h>
#include <foundation/math/plane_geometry.h>
#include <foundation/math/range_tests.h>
#include <foundation/math/sequences.h>
