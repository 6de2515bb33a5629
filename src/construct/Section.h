#pragma once

#include <memory>

#include "model/Body.h"

// Cuts body by the hyperplane on which its last coordinate plus its Position
// on that axis is zero, and returns the section, one dimension lower, in place
// of the body (which is freed).
std::unique_ptr<TObj> Section(std::unique_ptr<TObj> body);
