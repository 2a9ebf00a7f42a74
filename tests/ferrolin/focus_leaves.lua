-- The focus leaves a widget that can no longer hold it: disabled, hidden (by
-- itself or with its group), on a page switched away, taken out of its group,
-- or disabled while its window was closed. Each time the window's focus moves
-- on to the next widget of the tab order (round the end), keys typed into the
-- window land there and never in the widget left behind, Tab goes on from the
-- new place, and the caret is gone from a field that stays on show. When no
-- other widget can take it, the window has no focus and keys go nowhere.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

SetAppInfo{title = "Focus leaves test"}
tiko.CreateApp([[
<application>
  <window id="main" title="Form">
    <vgroup>
      <textentry id="first"/>
      <vgroup id="box"><textentry id="inner"/></vgroup>
      <pageview id="pages" mode="Tabs">
        <vgroup id="p0" title="One"><textentry id="onpage"/></vgroup>
        <vgroup id="p1" title="Two"><textentry id="second"/></vgroup>
      </pageview>
      <vgroup id="holder"><rectangle height="2"/></vgroup>
      <textentry id="last"/>
    </vgroup>
  </window>
  <window id="solo" title="Alone">
    <vgroup><text>Only one field here</text><textentry id="only"/></vgroup>
  </window>
</application>]])
tiko.CreateObject('<textentry id="extra"/>', "main")
T.drain()

local function focus(window) return tiko.Get(window, "ActiveObject") end
local function text(id) return tiko.Get(id, "Text") end

-- What a widget looks like: its pixels in the window's picture.
local function look(window, id)
  local l, t, w, h = robot.Box(id)
  local pixels = {}
  for y = t, t + h - 1 do
    for x = l, l + w - 1 do pixels[#pixels + 1] = robot.Pixel(window, x, y) end
  end
  return table.concat(pixels, ",")
end

-- Each case: where the focus starts, what takes it away, the widget that
-- should have it then, the one Tab goes on to, and what puts the form back.
local cases = {
  {"disable the focused field", "first",
   function() tiko.Set("first", "Disabled", true) end, "inner", "onpage",
   function() tiko.Set("first", "Disabled", false) end},
  {"hide the focused field", "first",
   function() tiko.Set("first", "Hide", true) end, "inner", "onpage",
   function() tiko.Set("first", "Hide", false) end},
  {"hide its group", "inner",
   function() tiko.Set("box", "Hide", true) end, "onpage", "last",
   function() tiko.Set("box", "Hide", false) end},
  {"disable the pageview around it", "onpage",
   function() tiko.Set("pages", "Disabled", true) end, "last", "first",
   function() tiko.Set("pages", "Disabled", false) end},
  {"switch its page away", "onpage",
   function() tiko.Set("pages", "Active", 1) end, "second", "last",
   function() tiko.Set("pages", "Active", 0) end},
  {"switch the page back over it", "second",
   function() tiko.Set("pages", "Active", 0) end, "last", "first",
   function() end},
  {"take it out of its group", "extra",
   function() tiko.DoMethod("holder", "Remove", "extra") end, "last", "first",
   function() end},
  {"disable the last field: round the end", "last",
   function() tiko.Set("last", "Disabled", true) end, "first", "inner",
   function() tiko.Set("last", "Disabled", false) end},
  {"disable it while its window is closed", "inner",
   function()
     tiko.Set("main", "Open", false)
     tiko.Set("inner", "Disabled", true)
     tiko.Set("main", "Open", true)
   end, "onpage", "last",
   function() tiko.Set("inner", "Disabled", false) end},
}

local letter = string.byte("a")
for _, case in ipairs(cases) do
  local what, start, takeAway, want, tabTo, restore = table.unpack(case)
  if start == "extra" then tiko.DoMethod("holder", "Append", "extra") end
  if start == "second" then tiko.Set("pages", "Active", 1) end
  T.drain()
  robot.Activate(start)
  T.drain()
  T.eq(focus("main"), start, what .. ": the focus starts there")
  takeAway()
  T.drain()
  T.eq(focus("main"), want, what .. ": the focus moved on")
  local typed = string.char(letter)
  letter = letter + 1
  local left, into = text(start), text(want)
  robot.Type("main", typed)
  T.drain()
  T.eq(text(want), into .. typed, what .. ": typed text lands in the newly focused field")
  T.eq(text(start), left, what .. ": and not in the field that lost the focus")
  robot.Key("main", "tab")
  T.drain()
  T.eq(focus("main"), tabTo, what .. ": Tab goes on from there")
  restore()
  T.drain()
  T.eq(focus("main"), tabTo, what .. ": putting the form back leaves the focus where it is")
end

-- The caret leaves a field that is disabled while focused: it looks as a
-- field disabled without the focus looks.
robot.Activate("inner")
T.drain()
tiko.Set("first", "Disabled", true)
T.drain()
local plain = look("main", "first")
tiko.Set("first", "Disabled", false)
robot.Activate("first")
T.drain()
local focused = look("main", "first")
T.ok(focused ~= plain, "the focused field shows its caret")
tiko.Set("first", "Disabled", true)
T.drain()
T.eq(look("main", "first") == plain, true, "disabled while focused, the field shows no caret")
-- Nor can the focus be given back to it, and keys sent to it are refused.
tiko.Set("main", "ActiveObject", "first")
T.drain()
T.eq(focus("main"), "inner", "a disabled field does not take the focus")
local before = text("first")
robot.Type("first", "z")
robot.Key("first", "backspace")
T.drain()
T.eq(text("first"), before, "a disabled field takes no keys")
tiko.Set("first", "Disabled", false)
T.drain()

-- Nothing else can take the focus: the window has none, keys go nowhere.
robot.Activate("only")
robot.Type("solo", "ok")
T.drain()
T.eq(focus("solo"), "only", "the lone field has the focus")
tiko.Set("only", "Disabled", true)
T.drain()
local none = focus("solo")
T.ok(none ~= "only", "disabled, it lost the focus to nothing: " .. tostring(none))
robot.Type("solo", "lost")
robot.Key("solo", "backspace")
robot.Key("solo", "tab")
T.drain()
T.eq(text("only"), "ok", "keys typed into the window went nowhere")
T.eq(focus("solo"), none, "Tab finds nothing to focus")
tiko.Set("only", "Disabled", false)
T.drain()
T.eq(focus("solo"), none, "enabled again, it does not take the focus back")
robot.Key("solo", "tab")
robot.Type("solo", "!")
T.drain()
T.eq(focus("solo"), "only", "Tab focuses it again")
T.eq(text("only"), "ok!", "and keys reach it")
tiko.FreeApp()
