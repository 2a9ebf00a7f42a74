-- The column format a listview and a treeview give their widget: the minimum
-- width and HIDDEN only from the fourth toolkit generation on, the alignment
-- and the bars of vertical rules at every version. A listview column's Hide
-- reads back from the format, so it reads 0 where the format cannot hide it;
-- a treeview column keeps the value it was given.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local LIST_FORMAT, TREE_FORMAT = 0x80423C0A, 0xFA000903
local columns = [[
  <column title="Name" width="80"><item>a</item></column>
  <column id="X_size" title="Size" hide="true" align="right"><item>1</item></column>
  <column title="Kind" align="center"><item>x</item></column>]]

local function format_of(version, revision)
  robot.SetVersion(version, revision)
  tiko.CreateApp([[
<application>
  <window id="main" title="Columns">
    <vgroup>
      <listview id="list" vrules="true">]] .. columns:gsub("X_", "list_") .. [[</listview>
      <treeview id="tree" vrules="true">]] .. columns:gsub("<item>[^<]*</item>", ""):gsub("X_", "tree_") .. [[
        <leaf><item>a</item><item>1</item><item>x</item></leaf>
      </treeview>
    </vgroup>
  </window>
</application>]])
  local list = robot.Get(robot.Object("list"), LIST_FORMAT, "text")
  local tree = robot.Get(robot.Object("tree"), TREE_FORMAT, "text")
  local hidden = tiko.Get("list_size", "Hide") .. tiko.Get("tree_size", "Hide")
  tiko.FreeApp()
  return list, tree, hidden
end

for _, case in ipairs{
  {20, 5500, "BAR,PREPARSE=\27r BAR,PREPARSE=\27c BAR", "01"},
  {20, 5501, "MINWIDTH=80px BAR,HIDDEN PREPARSE=\27r BAR,PREPARSE=\27c BAR", "11"},
  {21, 1, "MINWIDTH=80px BAR,HIDDEN PREPARSE=\27r BAR,PREPARSE=\27c BAR", "11"},
} do
  local list, tree, hidden = format_of(case[1], case[2])
  local at = case[1] .. "." .. case[2]
  T.eq(list, case[3], "the listview's format at " .. at)
  T.eq(tree, case[3], "the treeview's format at " .. at)
  T.eq(hidden, case[4], "Hide of the hidden list and tree columns at " .. at)
end
