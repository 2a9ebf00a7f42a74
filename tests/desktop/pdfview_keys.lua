-- The PDF viewer on a real (virtual) desktop, driven by keys and the mouse:
-- a file's name typed into the File field opens on Return; a click on the
-- page gives it the keys; Ctrl+A and Ctrl+C put the page's text on the
-- desktop's clipboard, where xclip reads it; Ctrl++ zooms in, as does Ctrl
-- with the number pad's + (its - zooms out); a locked file
-- asks for its password, which is typed into the dialog.
-- Argument: the viewer.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local viewer = ...
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local F = dofile("../ferrolin/pdfview_files.lua")
local files = F.write(data .. "/pdfview_keys")
local clip = data .. "/pdfview_keys_clipboard.txt"
os.remove(clip)

local shown = {} -- each page shown: the file's name and the zoom
PDFVIEW_STEPS = function()
  local V = pdfview
  V.shown = function() shown[#shown + 1] = string.format("%s %s", V.file:match("[^/]*$"), tiko.Get("zoominfo", "Text")) end
  local id = D.window("main")
  local function typeName(file)
    local x, y = D.at("main", "path")
    return {D.move(id, x, y), "xdotool click 1", "xdotool key ctrl+a", "xdotool type --delay 10 " .. file,
            "sleep 0.3", "xdotool key Return", "sleep 0.6"}
  end
  local steps = {"xdotool windowactivate --sync " .. id}
  local function add(list) for _, s in ipairs(list) do steps[#steps + 1] = s end end
  add(typeName(files.sample))
  local px, py = D.at("main", "page", 0.5, 0.8)
  add({D.move(id, px, py), "xdotool click 1", "xdotool key ctrl+a", "xdotool key ctrl+c", "sleep 0.3",
       "xclip -o -selection clipboard > " .. clip})
  add({"xdotool key ctrl+plus", "sleep 0.6", "xdotool key ctrl+KP_Add", "sleep 0.6", "xdotool key ctrl+KP_Subtract",
       "sleep 0.6"})
  add(typeName(files.locked))
  add({"xdotool search --sync --name '^Password$' windowactivate --sync", "xdotool type --delay 10 " .. F.password,
       "xdotool key Return", "sleep 0.6"})
  add({"wmctrl -i -c " .. id})
  D.act(steps, data .. "/pdfview_keys_desktop.log")
  RunEventLoop()
  T.eq(V.file, files.locked, "the locked file opened with the password typed")
end

dofile(viewer)

T.eq(table.concat(shown, ", "),
     "sample.pdf 100 %, sample.pdf 125 %, sample.pdf 150 %, sample.pdf 125 %, locked.pdf 125 %",
     "typed name opened on Return (once), Ctrl++ and Ctrl with the number pad's + zoomed in, its - out, " ..
     "the locked file shown")
local f = assert(io.open(clip, "rb"), "xclip wrote the clipboard")
local text = f:read("a")
f:close()
T.ok(text:find(F.words[1], 1, true) and text:find("Page 1 of the sample.", 1, true), "xclip read the page's text: " .. text)
