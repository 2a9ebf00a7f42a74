-- A settings dialog: "Settings..." runs a modal dialog with a name field and
-- a check box; OK keeps what was typed, Cancel puts the old values back. The
-- main window sleeps while the dialog runs.
-- Run it with: build/bin/kestrune examples/settings.lua

Require("ferrolin")

tiko.CreateApp([[
<application>
  <window id="main" title="Settings example" notify="CloseRequest">
    <vgroup>
      <text id="summary">Name: (none), autosave off</text>
      <button id="settings" notify="Pressed">_Settings...</button>
    </vgroup>
  </window>
</application>]])

-- The dialog is made once and kept (EndModal's second argument 1), so its
-- fields hold the values between runs.
tiko.CreateDialog([[
<dialog id="prefs" title="Settings">
  <vgroup>
    <hgroup><label>Name</label><textentry id="name"/></hgroup>
    <hgroup><checkbox id="autosave"/><label>Save automatically</label></hgroup>
    <hgroup>
      <button id="ok" notify="Pressed">_OK</button>
      <button id="cancel" notify="Pressed">_Cancel</button>
    </hgroup>
  </vgroup>
</dialog>]])

local settings = {name = "", autosave = false}

local function show()
  local name = settings.name ~= "" and settings.name or "(none)"
  tiko.Set("summary", "Text", string.format("Name: %s, autosave %s", name, settings.autosave and "on" or "off"))
end

-- Runs the dialog; its answer is 1 for OK and 0 for Cancel (or the close gadget).
local function edit()
  tiko.Set("name", "Text", settings.name)
  tiko.Set("autosave", "Selected", settings.autosave)
  if tiko.DoMethod("prefs", "ShowModal") == 1 then
    settings.name = tiko.Get("name", "Text")
    settings.autosave = tiko.Get("autosave", "Selected") == 1
    show()
  end
end

InstallEventHandler{Ferrolin = function(msg)
  if msg.id == "settings" then
    edit()
  elseif msg.id == "ok" then
    tiko.DoMethod("prefs", "EndModal", 1, 1)
  elseif msg.id == "cancel" then
    tiko.DoMethod("prefs", "EndModal", 0, 1)
  elseif msg.attribute == "CloseRequest" then
    EndEventLoop()
  end
end}

RunEventLoop()
tiko.FreeApp()
