-- A small notes editor: a styled text editor with Bold, Italic and Red
-- buttons for the marked words, and a file field whose requester picks the
-- file that Open reads and Save writes (texts keep their style codes).
--   build/bin/kestrune examples/notes.lua
Require("ferrolin")

tiko.CreateApp([[
<application>
  <window id="main" title="Notes" notify="CloseRequest">
    <vgroup>
      <hgroup>
        <button id="bold">_Bold</button><button id="italic">_Italic</button><button id="red">_Red</button>
      </hgroup>
      <texteditor id="notes" notify="HasChanged">Write your notes here.</texteditor>
      <hgroup>
        <popfile id="file"/><button id="open">_Open</button><button id="save">_Save</button>
      </hgroup>
    </vgroup>
  </window>
</application>]])

-- The marked block gets the style; without one nothing changes.
local function styleBlock(method, ...)
  local from, to = tiko.DoMethod("notes", "GetSelection")
  if from >= 0 then tiko.DoMethod("notes", method, from, to, ...) end
end

local function readFile(path)
  local f = io.open(path, "rb")
  if not f then return tiko.Request("Notes", "Cannot open " .. path, "OK") end
  tiko.Set("notes", "Text", f:read("a"))
  f:close()
end

local function writeFile(path)
  local f = io.open(path, "wb")
  if not f then return tiko.Request("Notes", "Cannot write " .. path, "OK") end
  f:write(tiko.Get("notes", "Text"))
  f:close()
end

local actions = {
  bold = function() styleBlock("SetBold", 1) end,
  italic = function() styleBlock("SetItalic", 1) end,
  red = function() styleBlock("SetColor", 0xC02020) end,
  open = function() readFile(tiko.Get("file", "File")) end,
  save = function() writeFile(tiko.Get("file", "File")) end,
}
for id in pairs(actions) do tiko.Notify(id, "Pressed", 1) end

InstallEventHandler{Ferrolin = function(msg)
  if msg.attribute == "Pressed" and actions[msg.id] then actions[msg.id]() end
  if msg.attribute == "CloseRequest" then EndEventLoop() end
end}
RunEventLoop()
tiko.FreeApp()
