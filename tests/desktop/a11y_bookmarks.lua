-- The PDF viewer's bookmarks read through the desktop's accessibility bus by a
-- client (a11y_client.py "bookmarks"): the tree with a row per bookmark, each
-- with its level and whether it is a folder, as a table of one column; the
-- last row selected through the bus sends the viewer to its page, as a click does.
-- Argument: the viewer.
local T = dofile(os.getenv("KS_TESTLIB"))
local A = dofile("a11y.lua")
local viewer = ...
Require("ferrolin")
Require("robot")
local data = os.getenv("KS_TEST_DATA")
local out = data .. "/a11y_bookmarks.txt"
local file = os.getenv("KS_FIXTURES") .. "/structure.pdf"

-- The viewer opens the file named on its command line; its window's close request ends the run here.
local closed, page = false, nil
arg = {[0] = viewer, file}
A.runExample(viewer, "bookmarks", out, function(msg)
  if msg.id ~= "main" or msg.attribute ~= "CloseRequest" then return false end
  closed, page = true, pdfview.page
  return true
end)

local seen, log = A.seen(out)
T.eq(seen.done, "yes", "the client went through: " .. log)
T.eq(seen.tree, "tree", "the bookmarks are a tree")
T.eq(seen.rows, "tree item:0:Contents:folder;tree item:1:First chapter:folder;tree item:2:Section 1.1:leaf;" ..
     "tree item:1:Last chapter:leaf", "a row per bookmark: its level, name and kind")
T.eq(seen.table, "4x1", "a table of a row per bookmark and a column")
T.eq(seen.selected, "Last chapter", "the last row selected through the bus")
T.eq(page, 3, "the viewer went to the bookmark's page")
T.eq(closed, true, "the window's close request ended the run")
