-- The settings example's modal dialog on a real (virtual) desktop with a
-- window manager: the dialog is transient for the main window and carries
-- the desktop's modal state; a click on the main window leaves the dialog
-- above it and active; Escape ends it as its close gadget does (0).
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local facts = data .. "/settings_dialog.facts"
os.remove(facts)

-- What ShowModal answered, each time.
local answers = {}
local doMethod = tiko.DoMethod
tiko.DoMethod = function(id, name, ...)
  local r = doMethod(id, name, ...)
  if name == "ShowModal" then answers[#answers + 1] = r end
  return r
end

-- The main window's close request ends the run once the dialog's run is over
-- (the example would end at once). A close request may come while ShowModal
-- still waits for an event after the dialog closed: it only lets it return.
local install = InstallEventHandler
InstallEventHandler = function(handlers)
  local example = handlers.Ferrolin
  handlers.Ferrolin = function(msg)
    if msg.id == "main" and msg.attribute == "CloseRequest" then
      if #answers > 0 then EndEventLoop() end
      return
    end
    return example(msg)
  end
  install(handlers)
end

local run = RunEventLoop
RunEventLoop = function()
  local main = D.window("main")
  local x, y = D.at("main", "settings")
  D.act({
    "xdotool windowactivate --sync " .. main,
    D.move(main, x, y),
    "xdotool click 1",
    "dlg=$(xdotool search --sync --name '^Settings$' | head -n 1)",
    "sleep 0.5",
    "xprop -id $dlg _NET_WM_STATE WM_TRANSIENT_FOR >> " .. facts,
    "echo \"main $(printf 0x%x " .. main .. ")\" >> " .. facts,
    -- The dialog moved aside, the person clicks the main window's button.
    "wmctrl -i -r $dlg -e 0,700,600,-1,-1",
    "sleep 0.5",
    D.move(main, x, y),
    "xdotool click 1",
    "sleep 0.5",
    "echo \"active $(xdotool getactivewindow) dialog $dlg\" >> " .. facts,
    "xprop -root _NET_CLIENT_LIST_STACKING >> " .. facts,
    "xdotool key Escape",
    "sleep 0.5",
    "dialogs=$(xdotool search --name '^Settings$' | wc -l)",
    "echo \"dialogs left $dialogs\" >> " .. facts,
    "wmctrl -i -c " .. main,
    "sleep 0.5",
    "wmctrl -i -c " .. main .. " || true",
  }, data .. "/desktop_settings_dialog.log")
  run()
end

dofile("../../examples/settings.lua")
local f = assert(io.open(facts))
local text = f:read("a")
f:close()
local mainHex = text:match("main (0x%x+)")
T.ok(text:find("_NET_WM_STATE%(ATOM%) = [^\n]*_NET_WM_STATE_MODAL") ~= nil, "the dialog is modal to the desktop: " .. text)
T.ok(text:find("WM_TRANSIENT_FOR%(WINDOW%): window id # " .. mainHex) ~= nil, "and transient for the main window")
local active, dialog = text:match("active (%d+) dialog (%d+)")
T.eq(active, dialog, "after a click on the main window the dialog is still the active window")
-- The stacking list runs from bottom to top: the dialog stands after (above) the main window.
local stacking = text:match("_NET_CLIENT_LIST_STACKING%(WINDOW%): window id # ([^\n]*)") or ""
local place, n = {}, 0
for hex in stacking:gmatch("0x%x+") do
  n = n + 1
  place[tonumber(hex)] = n
end
T.ok((place[tonumber(dialog)] or 0) > (place[tonumber(mainHex)] or n + 1),
     "the dialog stands above the main window: " .. stacking)
T.eq(text:match("dialogs left (%d+)"), "0", "Escape closed the dialog's window")
T.eq(table.concat(answers, ","), "0", "Escape ended the dialog with 0")
