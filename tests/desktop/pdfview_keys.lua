-- The PDF viewer on a real (virtual) desktop, driven by keys and the mouse:
-- a file's name typed into the File field opens on Return; a click on the
-- page gives it the keys; Ctrl+A and Ctrl+C put the page's text on the
-- desktop's clipboard, where xclip reads it; Ctrl++ zooms in, as does Ctrl
-- with the number pad's + (its - zooms out); a locked file
-- asks for its password, which is typed into the dialog. A drag over the
-- first word selects it and Ctrl+C puts it on the clipboard; the wheel turned
-- past the first page's end shows the second page.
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
local dragClip = data .. "/pdfview_keys_drag.txt"
os.remove(clip)
os.remove(dragClip)

-- Where a character of the sample's first page stands on the page at 100 % (pixels from its top left).
local function charOnPage(index)
  pdf.OpenDocument(900, files.sample)
  pdf.LoadPage(900, 1, 1)
  local brush = pdf.GetBrush(900, 1, nil)
  local w, h = GetBrushSize(brush)
  FreeBrush(brush)
  local left, top, right, bottom = pdf.GetCharBox(900, 1, index)
  local x, y = pdf.PageToDevice(900, 1, 0, 0, w, h, 0, (left + right) / 2, (top + bottom) / 2)
  pdf.CloseDocument(900)
  return x, y, w
end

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
  -- A drag from the first word's first character to its last (the page at 100 %, at the top of the view).
  T.drain() -- the canvas painted: its width is known
  local x1, y1, width = charOnPage(0)
  local x2, y2 = charOnPage(#F.words[1]:match("^%S+") - 1)
  local cx, cy = D.at("main", "page", 0, 0)
  cx, cy = cx + math.max(16, (V.viewwidth - width) // 2), cy + 16
  add({D.move(id, cx + x1, cy + y1), "xdotool mousedown 1", D.move(id, (2 * cx + x1 + x2) // 2, cy + y2),
       D.move(id, cx + x2, cy + y2), "xdotool mouseup 1", "sleep 0.3", "xdotool key ctrl+c", "sleep 0.3",
       "xclip -o -selection clipboard > " .. dragClip})
  add({"xdotool key ctrl+plus", "sleep 0.6", "xdotool key ctrl+KP_Add", "sleep 0.6", "xdotool key ctrl+KP_Subtract",
       "sleep 0.6"})
  add(typeName(files.locked))
  add({"xdotool search --sync --name '^Password$' windowactivate --sync", "xdotool type --delay 10 " .. F.password,
       "xdotool key Return", "sleep 0.6"})
  -- The wheel over the page, past the first page's end (at 125 % about eleven notches of 72 pixels).
  add({D.move(id, px, py), "xdotool click --repeat 14 --delay 60 5", "sleep 0.6"})
  add({"wmctrl -i -c " .. id})
  D.act(steps, data .. "/pdfview_keys_desktop.log")
  RunEventLoop()
  T.eq(V.file, files.locked, "the locked file opened with the password typed")
  T.eq(V.page .. " " .. tostring(V.continuous), "2 true", "the wheel past page 1's end showed page 2")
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
f = assert(io.open(dragClip, "rb"), "xclip wrote the clipboard after the drag")
text = f:read("a")
f:close()
T.eq(text, F.words[1]:match("^%S+"), "xclip read the word dragged over")
