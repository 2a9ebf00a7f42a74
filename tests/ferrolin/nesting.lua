-- Objects put together after CreateApp nest no deeper than a description
-- may: appending one more level is refused with the parser's message, and
-- the window with the deepest allowed nesting opens.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")

-- The parser's own limit, for comparison.
local function nested(levels)
  return string.rep("<vgroup>", levels) .. "<button>b</button>" .. string.rep("</vgroup>", levels)
end
T.fails("Too many nesting levels!",
        tiko.CreateApp, "<application><window><vgroup>" .. nested(70) .. "</vgroup></window></application>")
T.eq(HeldMemory(), 0, "the refused description left nothing")

tiko.CreateApp([[<application><window id="w"><vgroup id="root"><button>x</button></vgroup></window></application>]])
local parent, levels, refusal = "root", 0, nil
for i = 1, 80 do
  local id = "g" .. i
  tiko.CreateObject(string.format([[<vgroup id="%s" frame="true"><button>b</button></vgroup>]], id),
                    parent == "root" and "w" or parent)
  local ok, err = pcall(tiko.DoMethod, parent, "Append", id)
  if not ok then
    refusal = err
    tiko.FreeObject(id)
    break
  end
  parent, levels = id, i
end
T.eq(refusal, "Too many nesting levels!", "the level too many is refused")
-- The application is level 1, the window 2, its root group 3; the deepest button sits at level 63.
T.eq(levels, 59, "groups appended below the root group")

-- A tree built detached is measured whole when it goes in.
tiko.CreateObject([[<vgroup id="deep" frame="true">]] .. nested(10) .. [[</vgroup>]], "w")
T.fails("Too many nesting levels!", tiko.DoMethod, "g50", "Append", "deep")
tiko.DoMethod("g40", "Append", "deep")

tiko.Set("w", "Open", true)
T.eq(tiko.Get("w", "Open"), 1, "the window opened")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
