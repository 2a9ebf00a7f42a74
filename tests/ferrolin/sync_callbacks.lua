-- Synchronous callbacks leave the running command safe: while a "CompareItems"
-- callback runs, the commands that build, change or free objects are refused
-- with a script error (the callback may catch it); reading goes on. The sort
-- then finishes on the list it started with.
local T = dofile(os.getenv("KS_TESTLIB"))
Require("ferrolin")
Require("robot")

tiko.CreateApp([[<application><window id="w"><vgroup>
  <listview id="list" notify="CompareItems"><column><item>b</item><item>c</item><item>a</item></column></listview>
  <choice id="ch"><item>one</item></choice>
</vgroup></window></application>]])
tiko.CreateObject([[<button id="spare">Spare</button>]], "w")

-- Every command that builds, changes or frees, each with arguments that would work outside a callback.
local refused = {
  {"FreeApp", {}},
  {"DoMethod", {"list", "Clear"}},
  {"DoMethod", {"ch", "Insert", "Bottom", "two"}},
  {"Set", {"list", "Quiet", true}},
  {"FreeObject", {"spare"}},
  {"FreeImage", {1}},
  {"CreateObject", {[[<button id="more">More</button>]], "w"}},
  {"CreateDialog", {[[<dialog id="d"><vgroup><text>x</text></vgroup></dialog>]]}},
  {"FreeDialog", {"d"}},
  {"CreateApp", {[[<application><window><vgroup><text>x</text></vgroup></window></application>]]}},
}
local answers, reads, actions = {}, {}, {}
InstallEventHandler{Ferrolin = function(m)
  actions[m.action or "nil"] = true
  for i, case in ipairs(refused) do
    local ok, err = pcall(tiko[case[1]], table.unpack(case[2]))
    answers[i] = answers[i] or (ok and "accepted" or err)
  end
  reads[#reads + 1] = tiko.Get("ch", "Active") == 0 and tiko.HaveObject("list") == 1
  return m.entry1 < m.entry2 and -1 or m.entry1 > m.entry2 and 1 or 0
end}
tiko.DoMethod("list", "Sort")
for i, case in ipairs(refused) do
  T.eq(answers[i], "tiko." .. case[1] .. " cannot be used inside a synchronous callback!", "refused: " .. case[1])
end
T.ok(#reads > 0, "the sort asked the script")
T.eq(next(actions) .. "," .. tostring(next(actions, next(actions))), "Ferrolin,nil", "every call's table says action Ferrolin")
for i, read in ipairs(reads) do T.eq(read, true, "reading inside call " .. i) end

-- The sort finished on the whole list; nothing was freed under it.
T.eq(tiko.Get("list", "Entries"), 3, "the list keeps its entries")
T.eq(tiko.HaveObject("spare"), 1, "the spare object is still there")

-- Outside the callback the same commands work again.
InstallEventHandler{}
tiko.DoMethod("list", "Clear")
tiko.FreeObject("spare")
tiko.FreeApp()
T.eq(HeldMemory(), 0, "everything freed")
