// The widget layer is one shared library with hidden symbols: what the GUI
// plugin, the robot, tests, tools and benchmarks call carries TK_API. A
// declaration in a public header without it is the layer's own and is not
// exported.
#pragma once

#define TK_API __attribute__((visibility("default")))
