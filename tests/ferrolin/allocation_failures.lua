-- Every host allocation of CreateApp and CreateObject may fail: each failure ends the command
-- with an error, leaves no application or object behind and no memory held, and the next
-- allocation number is tried until the command succeeds.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")

local description = [[
<application>
  <menubar id="bar"><menu title="_File"><item id="open">_Open</item><menu title="Sub"><item>S</item></menu></menu></menubar>
  <menuitem id="loose">Loose</menuitem>
  <window id="main" title="Sweep" menubar="bar" defaultobject="name">
    <vgroup>
      <hgroup frame="true" frametitle="F"><label>Name</label><textentry id="name" userdata="u">x</textentry></hgroup>
      <choice id="ch" notify="Active"><item>A</item><item>B</item></choice>
      <radio id="r"><item>A</item></radio>
      <checkbox id="cb">C</checkbox>
      <listview id="lv"><column title="A"><item>1</item><item>2</item></column><column><item>3</item><item>4</item></column></listview>
      <colgroup columns="2"><text>a</text><text>b</text></colgroup>
      <scrollgroup><vgroup><text>in\nside</text></vgroup></scrollgroup>
      <pageview><vgroup title="P1"><text>p</text></vgroup></pageview>
      <button id="b" notify="Pressed" notifydata="n">B</button>
      <statusbar><item>ready</item></statusbar>
    </vgroup>
  </window>
  <dialog id="d" title=":::apptitle:::"><vgroup><text>d</text></vgroup></dialog>
</application>
]]

local function sweep(what, run, check)
  local n = 1
  while true do
    FailAllocation(n)
    local ok, err = pcall(run)
    FailAllocation(0)
    if ok then return n - 1 end
    if what == "CreateApp" then
      T.eq(HeldMemory(), 0, what .. ": allocation " .. n .. " failed (" .. tostring(err) .. "), memory held")
    end
    check(n)
    n = n + 1
  end
end

local failures = sweep("CreateApp", function() tiko.CreateApp(description) end, function(n)
  T.eq(tiko.HaveObject("main"), 0, "CreateApp: allocation " .. n .. " leaves no application")
end)
T.ok(failures > 100, "every allocation of the description was failed once (" .. failures .. ")")
T.eq(tiko.Get("name", "Text"), "x", "the application made after the sweep works")
local held = HeldMemory()

failures = sweep("CreateObject", function()
  tiko.CreateObject('<vgroup id="new" frame="true"><button id="nb">N</button><choice><item>a</item></choice></vgroup>', "main")
end, function(n)
  T.eq(tiko.HaveObject("new") + tiko.HaveObject("nb"), 0, "CreateObject: allocation " .. n .. " leaves no object")
  T.eq(HeldMemory(), held, "CreateObject: allocation " .. n .. " leaves the application as it was")
end)
T.ok(failures > 5, "CreateObject allocations failed (" .. failures .. ")")
tiko.FreeObject("new")
tiko.FreeApp()
