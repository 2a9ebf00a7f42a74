-- The Textentry's marking methods on character positions (a UTF-8 text
-- counts characters, never bytes), and its editing methods through the
-- layer's clipboard: Cut, Copy, Paste, Undo, Redo, Insert.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[<application><window id="w" title="Entries"><vgroup>
  <textentry id="latin">abc</textentry><textentry id="greek">Ωμέγα</textentry>
  <textentry id="other"/><textentry id="digits" accept="0123456789" maxlen="5"/>
  <textentry id="noblanks" reject=" "/></vgroup></window></application>]])

local function selection(id) return table.concat({tiko.DoMethod(id, "GetSelection")}, ",") end

-- Each text: its length in characters, a Mark inside it and the text that Copy takes from there.
for _, c in ipairs{
  {id = "latin", text = "abc", length = 3, from = 1, to = 2, marked = "b"},
  {id = "greek", text = "Ωμέγα", length = 5, from = 1, to = 4, marked = "μέγ"},
} do
  T.eq(selection(c.id), "-1,-1", c.id .. ": nothing marked at first")
  tiko.DoMethod(c.id, "MarkAll")
  T.eq(selection(c.id), "0," .. c.length, c.id .. ": MarkAll marks 0 to the length in characters")
  tiko.DoMethod(c.id, "MarkNone")
  T.eq(selection(c.id), "-1,-1", c.id .. ": MarkNone reads back -1 and -1")
  tiko.DoMethod(c.id, "Mark", c.from, c.to)
  T.eq(selection(c.id), c.from .. "," .. c.to, c.id .. ": Mark")
  tiko.DoMethod(c.id, "Copy")
  T.eq(robot.Clipboard(), c.marked, c.id .. ": Copy puts the marked characters on the clipboard")
  tiko.DoMethod(c.id, "Cut")
  local rest = c.text:sub(1, utf8.offset(c.text, c.from + 1) - 1) .. c.text:sub(utf8.offset(c.text, c.to + 1))
  T.eq(tiko.Get(c.id, "Text"), rest, c.id .. ": Cut takes them out")
  T.eq(selection(c.id), "-1,-1", c.id .. ": and ends the marking")
  tiko.DoMethod(c.id, "Undo")
  T.eq(tiko.Get(c.id, "Text"), c.text, c.id .. ": Undo brings them back")
  tiko.DoMethod(c.id, "Redo")
  T.eq(tiko.Get(c.id, "Text"), rest, c.id .. ": Redo cuts again")
  tiko.DoMethod(c.id, "Undo")
end

-- Paste and Insert: the clipboard's text goes in at the caret, replacing a marked range.
robot.Clipboard("clipboard", "Жук")
tiko.DoMethod("greek", "Mark", 0, 2)
tiko.DoMethod("greek", "Paste")
T.eq(tiko.Get("greek", "Text"), "Жукέγα", "Paste replaces the marked characters")
T.eq(tiko.Get("greek", "CursorPos"), 3, "the caret after the pasted text, in characters")
tiko.DoMethod("other", "Paste")
T.eq(tiko.Get("other", "Text"), "Жук", "Paste into an empty entry")
tiko.DoMethod("other", "Insert", "!")
T.eq(tiko.Get("other", "Text"), "Жук!", "Insert at the caret")
tiko.DoMethod("other", "MarkAll")
tiko.DoMethod("other", "Copy")
T.eq(robot.Clipboard(), "Жук!", "Copy of everything")
tiko.DoMethod("other", "Undo")
T.eq(tiko.Get("other", "Text"), "Жук", "Undo of the insert")
tiko.DoMethod("other", "MarkNone")
tiko.DoMethod("other", "Copy")
T.eq(robot.Clipboard(), "Жук!", "Copy with nothing marked leaves the clipboard")
-- What is pasted keeps the entry's accepted and rejected characters and its maximum length.
robot.Clipboard("clipboard", "a1 b2 c3 d4 e5")
tiko.DoMethod("digits", "Paste")
T.eq(tiko.Get("digits", "Text"), "1234", "only accepted characters, 4 in a buffer of 5")
tiko.DoMethod("noblanks", "Paste")
T.eq(tiko.Get("noblanks", "Text"), "a1b2c3d4e5", "rejected characters are left out")
tiko.FreeApp()
