-- Results that were wrong: own-class notification rows, the text of
-- "Acknowledge", Count of Choice and Combobox, the style codes of text view
-- texts, button icons, Set's argument checks and the names argument errors give.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local red, blue = 5, 6
CreateBrush(red, 10, 10, 0xFFFF0000)
CreateBrush(blue, 10, 10, 0xFF0000FF)
tiko.CreateApp(string.format([[
<application id="app">
  <window id="w" title="Results" notify="Activate"><vgroup>
    <choice id="ch"><item>Red</item><item>Green</item><item>Blue</item></choice>
    <choice id="empty"></choice>
    <combobox id="cb"><item>Front</item><item>Back</item></combobox>
    <textentry id="te" notify="Acknowledge">x</textentry>
    <textview id="tv">plain</textview>
    <textview id="carried">\33bA\nB</textview>
    <textview id="repeated">\33bA\n\33bB</textview>
    <hgroup>
      <button id="left" icon="%d">Left</button>
      <button id="right" icon="%d" iconpos="right">Right</button>
      <button id="plain">Plain</button>
    </hgroup>
  </vgroup></window>
  <dialog id="dlg"><vgroup><text>Dialog</text></vgroup></dialog>
</application>]], red, blue))

-- A Window row for the Window only: a Dialog does not reach it through its base table.
T.fails('Unknown notification "Activate"!', tiko.Notify, "dlg", "Activate", 1)
tiko.Notify("w", "Activate", 1)
T.fails('Unknown notification "Activate" in line 1!', tiko.CreateDialog,
        [[<dialog notify="Activate"><vgroup><text>d</text></vgroup></dialog>]])

-- Acknowledge carries the text Return acknowledged.
local acknowledged
InstallEventHandler{Ferrolin = function(m)
  if m.attribute == "Acknowledge" then acknowledged = m.triggervalue end
end}
robot.Type("te", "hello")
robot.Key("te", "return")
CheckEvents()
T.eq(acknowledged, "xhello", "the triggervalue of Acknowledge")

-- Count answers the number of entries, through Clear and Insert too.
local counts = {
  {"ch", 3}, {"empty", 0}, {"cb", 2},
}
for _, case in ipairs(counts) do T.eq(tiko.Get(case[1], "Count"), case[2], "Count of " .. case[1]) end
tiko.DoMethod("ch", "Insert", "Bottom", "Black")
tiko.DoMethod("cb", "Clear")
T.eq(tiko.Get("ch", "Count"), 4, "after Insert")
T.eq(tiko.Get("cb", "Count"), 0, "after Clear")

-- Text view texts: codes that leave the widget empty, and codes read back once.
local styled = {
  {"\27b\27bX\27n", "\27bX"},
  {"\27ccentred", ""},
  {"\27P[12]x", ""},
  {"\27P[ff0000]red\27P[ff0000] still", "\27P[ff0000]red still"},
  {"\27bA\27n\n\27bB", "\27bA\nB"},
  {"plain\ntext", "plain\ntext"},
}
for _, case in ipairs(styled) do
  tiko.Set("tv", "Text", case[1])
  T.eq(tiko.Get("tv", "Text"), case[2], string.format("text view text %q", case[1]))
end

-- The pixels of a region of a widget, as a text.
local function picture(id)
  local l, t, w, h = robot.Box(id)
  local out = {}
  for y = t, t + h - 1 do
    for x = l, l + w - 1 do out[#out + 1] = robot.Pixel("w", x, y) end
  end
  return table.concat(out, ","), out
end
-- A style is carried to the next line: both views show the same, B bold as well.
T.eq(picture("carried"), picture("repeated"), "the bold style carried across the line break")

-- Button icons are drawn on their side, and the label reads back without them.
local function colour_columns(id, colour)
  local l, t, w, h = robot.Box(id)
  local first, last
  for y = t, t + h - 1 do
    for x = l, l + w - 1 do
      if robot.Pixel("w", x, y) == colour then
        first, last = math.min(first or x, x), math.max(last or x, x)
      end
    end
  end
  return first and (first - l) / w, last and (last - l) / w
end
local lf, ll = colour_columns("left", 0xFF0000)
T.ok(lf and ll < 0.5, "the red icon stands in the left half of its button")
local rf, rl = colour_columns("right", 0x0000FF)
T.ok(rf and rf > 0.5, "the blue icon stands in the right half of its button")
T.eq(colour_columns("plain", 0xFF0000), nil, "no icon on a plain button")
T.eq(tiko.Get("left", "Text"), "Left", "label without its icon")
T.eq(tiko.Get("right", "Text"), "Right", "label without its icon")
tiko.Set("right", "Text", "Further")
T.eq(tiko.Get("right", "Text"), "Further", "a new label")
rf = colour_columns("right", 0x0000FF)
T.ok(rf and rf > 0.5, "the icon stays on its side after a new label")

-- Set checks every name before it copies anything, and argument errors name the command.
local held = HeldMemory()
local bad = {
  {{"te", "Text", "h\195\169llo", {}, 1}, "bad argument #4 to 'tiko.Set' (string expected, got table)"},
  {{"te", "Text", "x", nil, 1}, "bad argument #4 to 'tiko.Set' (string expected, got nil)"},
  {{"te", "Text", "y", "Text", "z", true, 2}, "bad argument #6 to 'tiko.Set' (string expected, got boolean)"},
}
for _, case in ipairs(bad) do
  T.fails(case[2], tiko.Set, table.unpack(case[1], 1, 7))
  T.eq(HeldMemory(), held, "nothing kept after " .. case[2])
end
T.eq(tiko.Get("te", "Text"), "xhello", "the refused calls changed nothing")
T.failsLike("bad argument #1 to 'tiko.Get'", tiko.Get, nil, "Text")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
