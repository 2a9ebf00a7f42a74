// The description parser: XML text to element records, checked against the
// class registry, with every attribute converted into creation tag lists.
// Nothing is created in the toolkit here.
#pragma once

#include <cstdint>

// Parses a whole description under a root of kind FL_KIND_ROOT (CreateApp)
// or FL_KIND_DYNAMIC_ROOT (CreateObject, CreateDialog). The records join the
// registry as they are made; after a failure the caller frees what the parse
// added. 0 or an error code; errors with "%d" carry the XML line.
int fl_parse_description(const char *xml, uint32_t rootKind);
