-- A Treeview filled from its description: the entries answer as inserted
-- ones do, and once the tree holds them the description's values are not
-- kept a second time (nor records nothing can name): a tree of 10,100
-- entries from the description takes no more heap than the same tree
-- inserted entry by entry, with ids on its leaves or without.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

-- 100 folders of 100 leaves, every entry with an id or only the folders.
local D = dofile("declared_tree.lua")
local head, tail, description = D.head, D.tail, D.description
local xml = description(true)

tiko.CreateApp(xml)
robot.Pump()
-- The description (about 700 KB) reaches the parser in pieces: every leaf's items are whole, wherever a piece ends.
local wrong = {}
for f = 1, 100 do
  for l = 1, 100 do
    local id = "f" .. f .. "l" .. l
    local items = tiko.DoMethod(id, "GetItem", 0) .. "|" .. tiko.DoMethod(id, "GetItem", 1)
    if items ~= "leaf " .. l .. "|" .. l then wrong[#wrong + 1] = id .. ": " .. items end
  end
end
T.eq(table.concat(wrong, ", "), "", "every declared leaf's items")
T.eq(HeldMemory("reading"), 0, "what the reading kept for the build is given back once the tree is filled")
T.eq(tiko.Get("f7", "Name"), "Folder 7", "a declared folder's name")
T.eq(tiko.DoMethod("f7l42", "GetItem", 0) .. "|" .. tiko.DoMethod("f7l42", "GetItem", 1), "leaf 42|42",
     "a declared leaf's items, white space folded")
tiko.Set("f7", "Name", "Box")
tiko.DoMethod("f7l42", "SetItem", 1, "forty-two")
T.eq(tiko.Get("f7", "Name") .. "|" .. tiko.DoMethod("f7l42", "GetItem", 1), "Box|forty-two", "and changed")
T.eq(select(2, tiko.DoMethod("tree", "GetEntry", "f7", "Tail")).id, "f7l100", "the last leaf of a folder")
tiko.DoMethod("tree", "Remove", "f7")
T.eq(tiko.HaveObject("f7") + tiko.HaveObject("f7l1"), 0, "a removed folder goes with its leaves")

-- A tree made by CreateObject is filled from its description as well.
tiko.CreateObject('<vgroup id="more"><treeview id="t2"><column/><column/><node id="n2" name="N">' ..
                  '<leaf id="l2"><item>one</item><item>two</item></leaf></node><leaf id="l3"><item>three</item></leaf>' ..
                  '</treeview></vgroup>', "main")
T.eq(tiko.DoMethod("l2", "GetItem", 1) .. "|" .. tiko.DoMethod("l3", "GetItem", 0) .. "|" .. tiko.Get("n2", "Name"),
     "two|three|N", "the entries of a tree made by CreateObject")
T.eq(HeldMemory("reading"), 0, "and CreateObject gives the reading's memory back")
tiko.FreeApp()

-- The heap a filled tree holds over its empty application, filled either way.
local function held(fill)
  tiko.CreateApp(head .. tail)
  robot.Pump()
  tiko.FreeApp()
  collectgarbage()
  local before = HeapInUse()
  fill()
  robot.Pump()
  collectgarbage()
  local taken = HeapInUse() - before
  tiko.FreeApp()
  return taken
end
for _, leafIds in ipairs({true, false}) do
  local text = description(leafIds)
  local declared = held(function() tiko.CreateApp(text) end)
  local inserted = held(function()
    tiko.CreateApp(head .. tail)
    for f = 1, 100 do
      tiko.DoMethod("tree", "InsertNode", "f" .. f, "Root", "Tail", "Folder " .. f)
      for l = 1, 100 do
        tiko.DoMethod("tree", "InsertLeaf", leafIds and "f" .. f .. "l" .. l or "", "f" .. f, "Tail", "leaf " .. l,
                      tostring(l))
      end
    end
  end)
  T.ok(declared <= inserted * 1.1, (leafIds and "leaves with ids" or "leaves without ids") .. ": the declared tree holds " ..
       declared .. " bytes, the inserted one " .. inserted)
end
