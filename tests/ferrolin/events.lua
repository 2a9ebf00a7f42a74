-- Live GUI scripts: robot input reaches script callbacks through the host's
-- event loop, with every field of the callback table; Notify switches events
-- on and off; menus, context menus, closing windows and sliders; Request.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local events = {}
InstallEventHandler{Ferrolin = function(msg) events[#events + 1] = msg end}

local drain = T.drain

-- The events since the last call, as "id attribute" strings.
local function took()
  local got = events
  events = {}
  return got
end

local function only(what)
  local got = took()
  T.eq(#got, 1, what .. ": number of events")
  return got[1]
end

SetAppInfo{title = "Event test"}
tiko.CreateApp([[
<application>
  <menubar id="bar">
    <menu title="File">
      <item id="open">Open</item>
      <item id="off" disabled="true">Disabled</item>
    </menu>
  </menubar>
  <menu id="popup" title="Popup"><item id="cut">Cut</item></menu>
  <window id="main" title="Main" menubar="bar">
    <vgroup>
      <button id="ok" notifydata="Pressed: hello; Selected:x" userdata="kept text">OK</button>
      <button id="odd" notifydata="PressedX:1">Odd</button>
      <button id="toggler" toggle="true">Toggle</button>
      <button>No id</button>
      <textentry id="name"/>
      <slider id="level" min="0" max="10" level="3" notify="Release"/>
      <choice id="pick" notify="Active"><item>Low</item><item>High</item></choice>
    </vgroup>
  </window>
  <window id="other" title="Other">
    <vgroup><button id="other_ok">Other</button></vgroup>
  </window>
</application>]])

-- The implicit notification of a button with an id: every field in its place.
robot.Click("ok")
drain()
local msg = only("click")
T.eq(msg.action, "Ferrolin", "action")
T.eq(msg.class, "Button", "class")
T.eq(msg.attribute, "Pressed", "attribute")
T.eq(msg.id, "ok", "id")
T.eq(msg.triggervalue, 0, "Pressed reports the release")
T.eq(msg.tikouserdata, "kept text", "XML userdata")
T.eq(msg.notifydata, "hello", "notifydata of Pressed")
T.eq(msg.parent, nil, "no parent field")

-- A toggle button reports Selected with the new state; notifydata "Selected:x".
robot.Click("toggler")
drain()
msg = only("toggle")
T.eq(msg.attribute .. "=" .. tostring(msg.triggervalue), "Selected=1", "toggle")
T.eq(msg.notifydata, nil, "toggler has no notifydata")

-- notifydata: an entry that only begins with the name gives no field; a script value as userdata.
tiko.Set("odd", "userdata", {answer = 42})
robot.Click("odd")
drain()
msg = only("odd")
T.eq(msg.notifydata, nil, "PressedX:1 is not Pressed")
T.eq(msg.tikouserdata.answer, 42, "userdata reference")

-- Objects without id have no implicit notification.
robot.Click({window = "main", label = "No id"})
drain()
T.eq(#took(), 0, "a button without id is silent")

-- Notify: a string attribute converted to UTF-8; twice enabled is one notification; disabled is silent.
tiko.Notify("name", "Text", 1)
tiko.Notify("name", "text", 1)
robot.Type("name", "Grüße")
drain()
local got = took()
-- One event per typed character (not two: the second Notify installed nothing); each
-- reads the entry's text when it is delivered, after the whole word was typed.
T.eq(#got, 5, "events for five characters")
T.eq(got[5].triggervalue, "Grüße", "text in UTF-8")
tiko.Notify("name", "Text", 0)
robot.Type("name", "!")
drain()
T.eq(#took(), 0, "a disabled notification is silent")
tiko.Notify("name", "Text", 1)
robot.Type("name", "?")
drain()
T.eq(only("enabled again").triggervalue, "Grüße!?", "enabled again")

-- A notification asked for only with enable 0 exists but stays silent until enabled.
tiko.Notify("other_ok", "Selected", 0)
robot.Click("other_ok")
drain()
T.eq(#took(), 1, "only the implicit Pressed of other_ok")

-- Unknown and generic-only notifications.
T.fails('Unknown notification "Bogus"!', tiko.Notify, "ok", "Bogus", 1)
T.fails('Unknown notification "__ContextMenu"!', tiko.Notify, "main", "__ContextMenu", 1)
tiko.Notify("ok", "__ContextMenu", 1)
T.fails('Cannot find TIKO object "nothere"!', tiko.Notify, "nothere", "Pressed", 1)

-- A Choice reports its active entry as a number.
robot.Click("pick")
drain()
msg = only("choice")
T.eq(msg.attribute .. "=" .. msg.triggervalue, "Active=1", "choice")

-- Slider: Release only when the level changed between press and release.
robot.Drag("level", 7)
drain()
msg = only("slider moved")
T.eq(msg.attribute, "Release", "release")
T.eq(tiko.Get("level", "Level"), 7, "level after the drag")
robot.Drag("level", 7)
drain()
T.eq(#took(), 0, "letting go at the starting level reports nothing")

-- Menus: an item reports Selected; a disabled item nothing.
robot.Menu("open")
drain()
msg = only("menu pick")
T.eq(msg.class .. " " .. msg.attribute .. " " .. msg.id, "Menuitem Selected open", "menu item")
robot.Menu("off")
drain()
T.eq(#took(), 0, "a disabled item is silent")

-- A context menu reports through the widget's __ContextMenu, not through its items.
tiko.Set("ok", "ContextMenu", "popup")
robot.ContextMenu("ok", "Popup/Cut")
drain()
msg = only("context menu")
T.eq(msg.attribute .. " " .. msg.id, "__ContextMenu ok", "context menu pick")
tiko.Set("ok", "ContextMenu", "(none)")
T.fails('TIKO object "bar" is not a <menu> instance!', tiko.Set, "ok", "ContextMenu", "bar")

-- Closing a window nobody listens to is the host's close request: the loop ends.
robot.Close("other")
RunEventLoop()
T.eq(#took(), 0, "no Ferrolin event for a default close")
-- With a CloseRequest notification the script decides.
tiko.Notify("main", "CloseRequest", 1)
robot.Close("main")
drain()
msg = only("close request")
T.eq(msg.class .. " " .. msg.attribute .. " " .. msg.triggervalue, "Window CloseRequest 1", "close request")
T.eq(tiko.Get("main", "Open"), 1, "the window stays open")

-- The host's kind-2 hook iconifies and restores the application.
-- Hidden, its windows leave the screen and clicks are dropped.
robot.ClearInput()
HideProgram()
robot.Click("ok")
drain()
T.eq(#took(), 0, "no events while hidden")
T.eq(#robot.InputLog(), 1, "the click was dropped")
ShowProgram()
robot.Click("ok")
drain()
T.eq(only("shown again").id, "ok", "events when shown again")

-- The host runs the plugin's pump as its hook of kind 0: each run queues one event.
robot.Click("ok")
robot.Click("toggler")
T.eq(RunHooks(0) + RunHooks(0), 2, "one pump hook")
T.eq(CheckEvents(), 2, "two events were queued")
took()

-- A callback that frees the application: queued events of freed objects never arrive.
InstallEventHandler{Ferrolin = function(m)
  events[#events + 1] = m
  if m.id == "ok" then tiko.FreeApp() end
end}
robot.Click("ok")
robot.Click("toggler")
RunHooks(0)
RunHooks(0)
T.eq(CheckEvents(), 1, "the second event went with its object")
T.eq(#took(), 1, "events after FreeApp are dropped")
T.eq(tiko.HaveObject("ok"), 0, "the application is gone")

-- A callback that raises an error: the loop command fails with its message, nothing breaks.
tiko.CreateApp([[<application><window id="w"><vgroup><button id="b">B</button></vgroup></window></application>]])
InstallEventHandler{Ferrolin = function(m) error("callback failed on " .. m.id) end}
robot.Click("b")
T.failsLike("callback failed on b", drain)
InstallEventHandler{Ferrolin = function(m) events[#events + 1] = m end}
robot.Click("b")
drain()
T.eq(only("after an error").id, "b", "events flow again")

-- A callback that creates and attaches a new object, which then reports too.
tiko.CreateApp([[<application><window id="w"><vgroup id="g" frame="true"><button id="b">B</button></vgroup></window></application>]])
InstallEventHandler{Ferrolin = function(m)
  events[#events + 1] = m
  if m.id == "b" and tiko.HaveObject("made") == 0 then
    tiko.CreateObject('<button id="made">Made</button>', "g")
    tiko.DoMethod("g", "Append", "made")
  end
end}
robot.Click("b")
drain()
robot.Click("made")
drain()
got = took()
T.eq(#got, 2, "events of the old and the new button")
T.eq(got[2].id, "made", "the attached button reports")

-- Sorting asks the script at once ("CompareItems"); a failing callback is shown in a requester
-- with its place, and the sort goes on with the text order.
tiko.CreateApp([[<application><window id="w"><vgroup>
  <listview id="list" notify="CompareItems"><column><item>b</item><item>c</item><item>a</item></column></listview>
</vgroup></window></application>]])
local compared = {}
InstallEventHandler{Ferrolin = function(m)
  compared[#compared + 1] = m
  return m.entry1 < m.entry2 and 1 or m.entry1 > m.entry2 and -1 or 0
end}
tiko.DoMethod("list", "Sort")
T.ok(#compared > 0, "the sort asked the script")
T.eq(compared[1].action .. " " .. compared[1].attribute .. " " .. compared[1].id, "Ferrolin CompareItems list",
     "standard fields of a synchronous callback")
T.ok(("abc"):find(compared[1].entry1, 1, true) and ("abc"):find(compared[1].entry2, 1, true), "the two cells")
robot.ClearRequests()
local function failing_compare(m)
  error("cannot compare " .. m.entry1)
end
InstallEventHandler{Ferrolin = failing_compare}
tiko.DoMethod("list", "Sort")
log = robot.Requests()
T.ok(#log >= 1, "the error was shown")
T.eq(log[1].title, "Ferrolin", "requester title")
T.eq(log[1].icon, 4, "the error icon")
T.eq(log[1].buttons, "OK", "one button")
T.ok(log[1].body:find("^A callback error has occurred:\n\ncannot compare %a\n\nLine: %d+\nFunction: function <.*events%.lua:%d+>\nFile: .*events%.lua$"),
     log[1].body)
robot.ClearRequests()
InstallEventHandler{Ferrolin = function(m) events[#events + 1] = m end}

-- Request: percent signs shown literally, the script's title for an empty one, icon names in any case.
robot.ClearRequests()
robot.Answer("button", 1)
T.eq(tiko.Request("Ask", "100% sure?", "Yes|No"), 1, "queued answer")
T.eq(tiko.Request("", "Body", "OK", "NONE"), 0, "a lone button answers 0")
tiko.Request("T", "B", "OK", "Warning")
tiko.Request("T", "B", "OK", "strange")
local log = robot.Requests()
T.eq(log[1].body, "100% sure?", "percent shown literally")
T.eq(log[1].icon, 1, "information by default")
T.eq(log[2].title, "Event test", "empty title: the script's title")
T.eq(log[2].icon, 0x7FFFFFFF, "NONE")
T.eq(log[3].icon, 3, "Warning")
T.eq(log[4].icon, 0, "an unknown icon name")

tiko.FreeApp()
