// The entry points the host finds through the export table.
#pragma once

#include "kestrune.h"

// kExports in entry.cpp takes each of these addresses by name, so every one needs a definition
// with exactly this signature.
int InitPlugin(PluginInfo *info, const HostApi *api, const char *path);
void ClosePlugin();
const char *GetBaseTable();
const CommandEntry *GetCommands();
const ConstantEntry *GetConstants();
const HelpString *GetHelpStrings();
uint32_t GetExtensions(uint32_t capability);
int InitLibrary(ScriptState *state);
void FreeLibrary(ScriptState *state);
int RequirePlugin(ScriptState *state, int version, int revision, uint32_t flags, const KsTagItem *options);
int HandleEvents(ScriptState *state);
int WaitEvents(ScriptState *state, intptr_t unused, const KsTagItem *options);
// The display adapter's entry points (display_adapter.cpp).
intptr_t ForceEventLoopIteration(intptr_t value);
// The adapter answers that it has nothing: zero borders, no display and no pointer.
void DetermineBorderSizes(int32_t *left, int32_t *right, int32_t *top, int32_t *bottom);
void *OpenDisplay();
void *CreatePointer();
