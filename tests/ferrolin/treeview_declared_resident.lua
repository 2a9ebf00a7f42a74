-- A Treeview of 10,100 entries from its description, without ids on its
-- leaves: once it is filled, the records of the leaves go (nothing can name
-- them) and the pages they took go back to the system, so the process grows
-- by little more than it does with the same tree inserted entry by entry.
-- Each way runs in a process of its own (pages freed by one would hide the
-- other's); the description is made before the first measure, so the
-- script's own text is not counted.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

local D = dofile("declared_tree.lua")

-- The resident size in KB (VmRSS).
local function resident()
  for line in io.lines("/proc/self/status") do
    local kb = line:match("^VmRSS:%s+(%d+)")
    if kb then return tonumber(kb) end
  end
end

-- In a process of its own: the growth of the resident size, in KB, from the empty tree to the filled one.
local function growth(how)
  local xml = D.description(false)
  tiko.CreateApp(D.head .. D.tail)
  robot.Pump()
  tiko.FreeApp()
  collectgarbage()
  local before = resident()
  if how == "inserted" then
    tiko.CreateApp(D.head .. D.tail)
    for f = 1, 100 do
      tiko.DoMethod("tree", "InsertNode", "f" .. f, "Root", "Tail", "Folder " .. f)
      for l = 1, 100 do tiko.DoMethod("tree", "InsertLeaf", "", "f" .. f, "Tail", "leaf " .. l, tostring(l)) end
    end
  else
    tiko.CreateApp(xml)
  end
  xml = nil
  robot.Pump()
  collectgarbage()
  local last = select(2, tiko.DoMethod("tree", "GetEntry", "f100", "Tail"))
  T.eq(last and (last.items[0] .. "|" .. last.items[1]), "leaf 100|100", how .. ": the tree is filled")
  local grown = resident() - before
  tiko.FreeApp()
  return grown
end

if arg[1] == "grow" then
  print("grown " .. growth(arg[2]))
  return
end

local grown = {}
for _, how in ipairs({"declared", "inserted"}) do
  local p = assert(io.popen(string.format("%s %s grow %s 2>&1", os.getenv("KS_HOST"), arg[0], how)))
  local out = p:read("a")
  T.ok(p:close(), how .. ": the process ran: " .. out)
  grown[how] = tonumber(out:match("grown (%-?%d+)"))
end
print(string.format("resident growth: declared %d KB, inserted %d KB", grown.declared, grown.inserted))
T.ok(grown.declared <= grown.inserted + 1024,
     "the declared tree grows the process by " .. grown.declared .. " KB, the inserted one by " .. grown.inserted)
