-- Widgets worked through the desktop's accessibility bus by a client
-- (a11y_client.py "widgets"): a menu item picked runs its callback, a check
-- box ticks, a slider is set, a page's tab is chosen, a modal dialog
-- reports itself modal and its button's action ends it, each reaching the
-- script as a person's input would; a button a callback adds is told as a new
-- child; the text editor is edited, and its text changed by the script and by
-- Delete is told at once; the menu bar's and a menu's selection.
local T = dofile(os.getenv("KS_TESTLIB"))
local D = dofile("desktop.lua")
local A = dofile("a11y.lua")
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_widgets.txt"

tiko.CreateApp([[
<application>
  <menubar id="menus">
    <menu title="Greet"><item id="hello">Say hello</item><item id="quit">Quit</item></menu>
  </menubar>
  <window id="main" title="Widgets" menubar="menus">
    <vgroup>
      <text id="greeting">Nobody greeted</text>
      <hgroup><checkbox id="sure" notify="Selected">Sure</checkbox></hgroup>
      <hgroup><label>Level:</label><slider id="level" min="0" max="10" level="3" notify="Level"/></hgroup>
      <pageview id="pages">
        <vgroup title="First"><text>one</text></vgroup>
        <vgroup title="Second"><text>two</text></vgroup>
      </pageview>
      <hgroup><label>Notes:</label><texteditor id="notes" height="60">First line\nsecond line</texteditor>
        <button id="retext">Retext</button></hgroup>
      <hgroup id="buttons" frame="true"><button id="ask">Ask</button><button id="more">More</button></hgroup>
    </vgroup>
  </window>
</application>]])
tiko.CreateDialog([[<dialog id="askdialog" title="Ask"><vgroup>
  <text>Keep the changes?</text>
  <hgroup><button id="yes">Yes</button><button id="no">No</button></hgroup>
</vgroup></dialog>]])

local got = {}
local edited -- the editor's text when the script changes it
InstallEventHandler{Ferrolin = function(msg)
  got[#got + 1] = msg.id .. " " .. msg.attribute .. " " .. tostring(msg.triggervalue)
  if msg.id == "retext" then
    edited = tiko.Get("notes", "Text")
    tiko.Set("notes", "Text", edited .. "!")
  end
  if msg.id == "hello" then tiko.Set("greeting", "Text", "Hello") end
  if msg.id == "yes" then tiko.DoMethod("askdialog", "EndModal", 7) end
  if msg.id == "ask" then tiko.Set("greeting", "Text", "Answered " .. tiko.DoMethod("askdialog", "ShowModal")) end
  if msg.id == "more" then
    tiko.CreateObject('<button id="extra">Extra</button>', "main")
    tiko.DoMethod("buttons", "InitChange")
    tiko.DoMethod("buttons", "Append", "extra")
    tiko.DoMethod("buttons", "ExitChange")
  end
  if msg.id == "quit" then EndEventLoop() end
end}

D.window("main")
A.start("widgets", out)
RunEventLoop()

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through (callbacks: " .. table.concat(got, "; ") .. "): " .. log)
T.eq(seen.greeting, "Hello", "the menu item picked through the bus ran its callback")
T.eq(seen.check, "Sure|False", "the check box is named by its label, not ticked")
T.eq(seen["check actions"], "toggle,click", "a check box toggles")
T.eq(seen.checked, "True", "its action ticked it")
T.eq(tiko.Get("sure", "Selected"), 1, "the script's check box is ticked")
T.eq(seen.slider, "Level:|0|10|3", "the slider's name, range and level")
T.eq(seen.slid, "7", "set through the bus")
T.eq(tiko.Get("level", "Level"), 7, "the script's slider is at 7")
T.eq(seen.tabs, "First:True,Second:False", "the pages' tabs, the first chosen")
T.eq(seen.page, "First:False,Second:True", "the second chosen through the bus")
T.eq(seen.editor, "Notes:|First line|second line", "the text editor's text, named by its label")
T.eq(seen.edited, "new line|second line", "typed into and cut through the bus")
T.eq(edited, "new line\nsecond line", "the script's editor holds the edited text")
T.eq(seen["edit events"], "text-caret-moved,text-changed:delete,text-changed:insert", "the edits told")
T.eq(seen["set told"], "insert 20 1", "the script's Set told at once, as the span that changed")
T.eq(seen["delete told"], "delete 0 1|ew line|second line!", "Delete at the cursor told at once")
T.eq(tiko.Get("notes", "Text"), "ew line\nsecond line!", "the script's editor holds the changed text")
T.eq(seen["button actions"], "press,click", "a push button is pressed")
T.eq(seen.dialog, "dialog|True", "the dialog is a modal dialog")
T.eq(seen.answered, "yes", "its button's action ended it")
T.eq(seen.added, "push button:Extra:2", "the button a callback added was told as a new child, at its place")
T.eq(seen["menu before"], "0|0", "no menu on show at first")
T.eq(seen["menu selection"], "Greet|Quit", "the menu opened and its item lit through the bus")
T.eq(seen["menu events"], "menu,menu bar", "told as selection changes")
T.eq(table.concat(got, "; "),
     "hello Selected 0; sure Selected 1; level Level 7; retext Pressed 0; ask Pressed 0; yes Pressed 0; more Pressed 0; quit Selected 0",
     "the script's callbacks, in order, as for a person's input")
tiko.FreeApp()
