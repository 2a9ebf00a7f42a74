// The widget layer is one shared library with hidden symbols: what the GUI
// plugin, the robot, tests, tools and benchmarks call carries TK_API.
#pragma once

#define TK_API __attribute__((visibility("default")))
