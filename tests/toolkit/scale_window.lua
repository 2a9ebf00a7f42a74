-- Run by scale.lua under a KESTRUNE_SCALE of its choice: builds a window of
-- the usual widgets, saves its picture, and prints its size and, over a
-- label's text, how many of the aligned 2 x 2 pixel blocks hold more than
-- one colour (a picture blown up from a smaller one has none).
Require("robot")
local T = dofile(os.getenv("KS_TESTLIB"))
local out = arg[1]

robot.Window{title = "Scale", name = "scale", root =
  {"vgroup",
    {"vgroup", frame = 9, title = "Customer",
      {"hgroup", {"label", name = "label", text = "Name: Alice Liddell"}, {"string", name = "name", text = "Alice"}},
      {"hgroup", {"check", name = "member", selected = 1}, {"label", text = "Member"}},
    },
    {"list", name = "items", entries = {"Tea cup", "Teapot", "Jam tart"}, active = 1},
    {"hgroup", {"label", text = "Quantity"}, {"slider", name = "qty", min = 1, max = 12, value = 3}},
    {"hgroup", {"cycle", name = "pay", entries = {"Card", "Invoice"}}, {"radio", entries = {"Post", "Courier"}}},
    {"hgroup", {"button", name = "ok", text = "_Order"}, {"button", name = "cancel", text = "Cancel"}},
  }}

local _, _, width, height = robot.Box("scale")
print(string.format("size %d %d", width, height))
local mixed, blocks = T.mixedBlocks("scale", "label")
print(string.format("blocks %d %d", mixed, blocks))
robot.Screenshot(out, "scale")
robot.FreeWindows()
