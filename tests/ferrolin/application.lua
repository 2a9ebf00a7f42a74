-- A realistic application: two windows and a dialog, a menu bar with a submenu, an
-- accelerator, groups of every kind and every simple widget class the widget layer has.
-- Its windows are saved as screenshots a person can read; Get reads back what the
-- description and later Set calls gave; FreeApp and a second CreateApp hold nothing at exit.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA") or "/tmp"

local brush = 7
CreateBrush(brush, 16, 16, 0xFF3070C0)
local description = string.format([[
<application>
  <menubar id="menus">
    <menu title="_Project">
      <item id="new">_New</item>
      <item id="open">_Open...</item>
      <menu title="Recent"><item id="recent1">report.pdf</item><item id="recent2">notes.txt</item></menu>
      <item id="quit">_Quit</item>
    </menu>
    <menu title="Edit"><item id="undo" shortcut="Z">Undo</item></menu>
  </menubar>
  <accelerator id="keys"><item mod="Ctrl">s</item></accelerator>
  <window id="main" title="Order entry" menubar="menus" accelerator="keys" defaultobject="customer">
    <vgroup>
      <hgroup frame="true" frametitle="Customer">
        <label>Name:</label><textentry id="customer" maxlen="40">Alice Liddell</textentry>
        <label>Priority:</label><choice id="priority" active="1"><item>Low</item><item>Normal</item><item>High</item></choice>
      </hgroup>
      <pageview id="pages">
        <vgroup title="Items">
          <listview id="items">
            <column title="Article"><item icon="%d">Tea cup</item><item>Teapot</item><item>Jam tart</item></column>
            <column title="Count"><item>2</item><item>1</item><item>12</item></column>
          </listview>
          <hgroup><label>Quantity</label><slider id="qty" min="1" max="12" level="3"/><hspace/></hgroup>
        </vgroup>
        <vgroup title="Shipping">
          <radio id="ship"><item>Post</item><item>Courier</item><item>Pick up</item></radio>
          <combobox id="where"><item>Front door</item><item>Back door</item></combobox>
        </vgroup>
      </pageview>
      <colgroup columns="2">
        <label>Gift wrap</label><checkbox id="gift" selected="true">Wrap it</checkbox>
        <label>Colour</label><popcolor id="colour" rgb="#C03030"/>
        <label>Invoice</label><popfile id="invoice"/>
      </colgroup>
      <hline/>
      <hgroup>
        <progressbar id="progress" max="100" level="60"/>
        <busybar/>
        <image id="logo" brush="%d"/>
      </hgroup>
      <text id="total">\33cTotal: \33b12.50\33n EUR</text>
      <hgroup><button id="order">_Order</button><button id="cancel">Cancel</button><vline/><rectangle/></hgroup>
      <statusbar><item>Ready</item></statusbar>
    </vgroup>
  </window>
  <window id="notes" title="Notes" open="false">
    <vgroup>
      <textview id="notestext">First line\nSecond line</textview>
      <scrollgroup><vgroup><text>Inside a scroll group</text><vspace/><scrollbar id="bar" range="100" visible="10"/></vgroup></scrollgroup>
      <hgroup><poppath id="folder"/><popfont id="font"/></hgroup>
    </vgroup>
  </window>
  <dialog id="about" title="About"><vgroup><text>An order entry program</text></vgroup></dialog>
</application>
]], brush, brush)

SetAppInfo{title = "Order Entry 2!", author = "The testers"}
tiko.CreateApp(description)

local gets = {
  {"customer", "Text", "Alice Liddell"}, {"priority", "Active", 1}, {"qty", "Level", 3}, {"ship", "Active", 0},
  {"gift", "Selected", 1}, {"progress", "Level", 60}, {"main", "Title", "Order entry"}, {"notes", "Open", 0},
  {"main", "DefaultObject", "customer"}, {"quit", "class", "Menuitem"}, {"pages", "class", "Pageview"},
  {"total", "Text", "\27cTotal: \27b12.50\27n EUR"}, {"notestext", "Text", "First line\nSecond line"},
  {"colour", "RGB", 0xC03030}, {"pages", "Active", 0},
}
for _, g in ipairs(gets) do T.eq(tiko.Get(g[1], g[2]), g[3], g[1] .. "." .. g[2]) end

tiko.Set("customer", "Text", "Bob", "Disabled", 1)
tiko.Set("qty", "Level", 9)
tiko.Set("priority", "Active", "Prev")
tiko.Set("gift", "Selected", 0)
tiko.Set("colour", "RGB", 0x2040FF)
T.eq(tiko.Get("colour", "RGB"), 0x2040FF, "a colour after Set")
T.eq(tiko.Get("customer", "Text"), "Bob", "text after Set")
T.eq(tiko.Get("qty", "Level"), 9, "slider after Set")
T.eq(tiko.Get("priority", "Active"), 0, "choice stepped back")
T.eq(tiko.Get("gift", "Selected"), 0, "check box cleared")

-- The windows as a person sees them.
T.eq(robot.Screenshot(data .. "/application_main.png", "main"), 1, "main window shot")
local il, it, iw, ih = robot.Box("logo")
T.eq(robot.Pixel("main", il + iw // 2, it + ih // 2), 0x3070C0, "the image widget shows its brush")
local _, _, w, h = robot.Box("main")
T.ok(w > 250 and h > 300, "the main window has room for its contents (" .. w .. "x" .. h .. ")")
tiko.Set("notes", "Open", 1)
T.eq(robot.Screenshot(data .. "/application_notes.png", "notes"), 1, "notes window shot once opened")

tiko.FreeApp()
T.eq(HeldMemory(), 0, "FreeApp holds nothing")
tiko.CreateApp(description)
T.eq(tiko.Get("customer", "Text"), "Alice Liddell", "a second application starts fresh")
FreeBrush(brush)
